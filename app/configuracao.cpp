#include "configuracao.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "arquivo_ini.h"

const std::array<const char*, cfgQuantidade> kChavesConfiguracao = {
    "Banco",          "Carteira",      "Agencia",         "AgenciaDigito", "Conta",
    "ContaDigito",    "Convenio",      "Cedente",         "Transmissao",   "CedNome",
    "CedCnpj",        "CedLogradouro", "CedNumResidencia", "CedComplemento", "CedBairro",
    "CedCidade",      "CedUF",         "CedCEP",          "CedTelefone",   "DataJuros",
    "DataAbatimento", "DataDesconto",  "DataProtesto",    "MsgLocalPagamento", "Instrucao1",
    "Instrucao2",     "Mensagem"};

namespace {

const QString kSecao = QStringLiteral("Configuracao");

// An INI value holds one line. The message keeps its first line under
// "Mensagem", so files stay readable as before, and each further line under
// "Mensagem_2", "Mensagem_3"...
QString ChaveLinhaMensagem(int n) { return QStringLiteral("Mensagem_%1").arg(n); }

}  // namespace

TConfiguracao LerConfiguracaoArquivo(const QString& caminho) {
  TArquivoIni ini;
  ini.Carregar(caminho);
  TConfiguracao c;
  for (int k = 0; k < cfgQuantidade; ++k) c.valores[k] = ini.Ler(kSecao, QString::fromLatin1(kChavesConfiguracao[k]));
  for (int n = 2;; ++n) {
    const QString chave = ChaveLinhaMensagem(n);
    if (!ini.TemChave(kSecao, chave)) break;
    c[cfgMensagem] += u'\n' + ini.Ler(kSecao, chave);
  }
  return c;
}

void GravarConfiguracaoArquivo(const QString& caminho, const TConfiguracao& c) {
  TArquivoIni ini;
  ini.Carregar(caminho);  // keeps sections and keys of others
  QStringList linhas = QString(c[cfgMensagem]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
  for (int k = 0; k < cfgQuantidade; ++k) {
    QString v = k == cfgMensagem ? linhas.value(0) : c.valores[k];
    ini.Gravar(kSecao, QString::fromLatin1(kChavesConfiguracao[k]), v.remove(u'\r').replace(u'\n', u' '));
  }
  for (int n = 2; n <= linhas.size(); ++n) ini.Gravar(kSecao, ChaveLinhaMensagem(n), linhas[n - 1]);
  // Lines a shorter message no longer has must not come back.
  for (int n = static_cast<int>(linhas.size()) + 1; ini.TemChave(kSecao, ChaveLinhaMensagem(n)); ++n)
    ini.Remover(kSecao, ChaveLinhaMensagem(n));
  if (!ini.Salvar(caminho))
    throw std::runtime_error(("Não foi possível gravar o arquivo de configuração " + caminho).toStdString());
}

QString CaminhoConfiguracao(const QString& executavel) {
  QFileInfo f(executavel);
  return f.dir().filePath(f.completeBaseName() + QStringLiteral(".ini"));
}
