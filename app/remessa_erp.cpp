#include "remessa_erp.h"

#include <QFile>
#include <QFileInfo>

#include "caminhos_programa.h"
#include "construcao_titulo.h"
#include "erro_erp.h"
#include "transacao.h"
#include "valores_erp.h"

namespace {

// The next number of the ERP's sequence, advanced in the unit at hand.
int ProximoNumeroRemessa(TDm_Boleto& dm, const QString& banco, const QString& carteira) {
  TCadeia& conf = dm.BoletoConf_Cad;
  conf.Reabrir();
  if (conf.Count() == 0) {
    // No settings row yet: the first remittance creates it, as saving the
    // settings would.
    conf.Append();
    conf.SetCampo(QStringLiteral("BOL_ID"), 1);
    conf.SetCampo(QStringLiteral("BOL_BANCO"), banco);
    conf.SetCampo(QStringLiteral("BOL_CARTEIRA"), carteira);
  } else {
    conf.Primeiro();
  }
  const int numero = conf.Campo(QStringLiteral("BOL_CONT_REMESSA")).toInt() + 1;
  conf.SetCampo(QStringLiteral("BOL_CONT_REMESSA"), numero);
  conf.Apply();
  return numero;
}

// The id of the row just inserted: the newest active one under that name.
int IdDaRemessa(TDm_Boleto& dm, const QString& nome) {
  TCadeia& tab = dm.TabRemessa_Cad;
  tab.Reabrir({nome});
  int id = 0;
  for (int i = 0; i < tab.Count(); ++i)
    if (tab.Campo(i, QStringLiteral("STATUS")).toString() == QLatin1String("Ativo"))
      id = std::max(id, tab.Campo(i, QStringLiteral("ID")).toInt());
  if (id == 0) throw EErp(QStringLiteral("A remessa %1 não foi encontrada após a gravação.").arg(nome));
  return id;
}

}  // namespace

TLayoutRemessa LayoutDoBanco(const QString& banco, const QString& carteira) {
  const bool sigcb = carteira == QLatin1String("SR") || carteira == QLatin1String("RG");
  return banco == QStringLiteral("CAIXA ECONÔMICA FEDERAL") && sigcb ? c240 : c400;
}

TRemessaGravada GravarRemessaErp(TDm_Boleto& dm, TBoleto& boleto, const QString& pastaPrograma, const QString& banco,
                                 const QString& carteira, const QString& chaveConta, TMarcacaoRemessa marcacao,
                                 TProgresso& progresso) {
  boleto.LayoutRemessa = LayoutDoBanco(banco, carteira);
  boleto.DirArqRemessa = S(PastaRemessa(pastaPrograma, banco));
  boleto.NomeArqRemessa.clear();
  TRemessaGravada r;
  r.caminho = Q(boleto.Banco.CalcularNomeArquivoRemessa());
  r.nome = QFileInfo(r.caminho).fileName();

  TTransacaoErp unidade(dm.Dm());
  r.numero = ProximoNumeroRemessa(dm, banco, carteira);

  TCadeia& arq = dm.ArqRemessa_Cad;
  arq.Reabrir({QVariant()});
  arq.Append();
  arq.SetCampo(QStringLiteral("REM_CAM_ARQUIVO"), r.caminho);
  arq.SetCampo(QStringLiteral("REM_NOME_ARQUIVO"), r.nome);
  arq.SetCampo(QStringLiteral("REM_STATUS"), QStringLiteral("Ativo"));
  arq.SetCampo(QStringLiteral("REM_CONTA"), chaveConta);
  arq.Apply();
  r.id = IdDaRemessa(dm, r.nome);

  {
    TEtapaProgresso etapa(progresso, QStringLiteral("Gerando remessa"), boleto.ListadeBoletos.Count());
    TCadeia& registro = dm.AtualizarCheckGrid_Cad;
    for (const auto& t : boleto.ListadeBoletos) {
      registro.Reabrir({IdDoTitulo(*t)});
      if (registro.Count() == 0)
        throw EErp(QStringLiteral("O título %1 não existe mais no ERP.").arg(IdDoTitulo(*t)));
      if (marcacao == TMarcacaoRemessa::AbaRemessa) registro.SetCampo(QStringLiteral("TAR_BOL_CHECK"), QStringLiteral("F"));
      registro.SetCampo(QStringLiteral("TAR_BOL_REMESSSA_GERA"), QStringLiteral("S"));
      registro.SetCampo(QStringLiteral("TAR_FKBOLREMESSA_ID"), r.id);
      registro.Apply();
      etapa.Avancar(t->ValorDocumento());
    }
  }

  // The file under exactly the name recorded above.
  boleto.NomeArqRemessa = S(r.nome);
  struct TLimparNome {
    TBoleto& b;
    ~TLimparNome() { b.NomeArqRemessa.clear(); }
  } limpar{boleto};
  const QString escrito = Q(boleto.GerarRemessa(r.numero));
  try {
    unidade.Confirmar();
  } catch (...) {
    QFile::remove(escrito);
    throw;
  }
  return r;
}
