#pragma once
#include <QString>
#include <array>

// The program's configuration file: beside the executable, same base name,
// ".ini", section "Configuracao", 27 keys written in this order.
enum TChaveConfiguracao {
  cfgBanco, cfgCarteira, cfgAgencia, cfgAgenciaDigito, cfgConta, cfgContaDigito, cfgConvenio, cfgCedente,
  cfgTransmissao, cfgCedNome, cfgCedCnpj, cfgCedLogradouro, cfgCedNumResidencia, cfgCedComplemento,
  cfgCedBairro, cfgCedCidade, cfgCedUF, cfgCedCEP, cfgCedTelefone, cfgDataJuros, cfgDataAbatimento,
  cfgDataDesconto, cfgDataProtesto, cfgMsgLocalPagamento, cfgInstrucao1, cfgInstrucao2, cfgMensagem,
  cfgQuantidade
};

extern const std::array<const char*, cfgQuantidade> kChavesConfiguracao;

struct TConfiguracao {
  std::array<QString, cfgQuantidade> valores;
  QString& operator[](TChaveConfiguracao c) { return valores[c]; }
  const QString& operator[](TChaveConfiguracao c) const { return valores[c]; }
};

// A missing file or key reads as empty.
TConfiguracao LerConfiguracaoArquivo(const QString& caminho);
// Raises std::runtime_error when the file cannot be written.
void GravarConfiguracaoArquivo(const QString& caminho, const TConfiguracao& c);
// The executable's path with its extension replaced by ".ini".
QString CaminhoConfiguracao(const QString& executavel);
