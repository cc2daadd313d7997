#include "baixa_retorno.h"

#include <QThread>

#include "erro.h"
#include "erro_erp.h"
#include "pix_retorno.h"
#include "transacao.h"
#include "travamento.h"
#include "valores_erp.h"

namespace {

const int kTamanhoNossoNumeroErp = 20;
const int kTentativasConflito = 5;

void GravarRegistroRetorno(TCadeia& ret, const TTitulo& t) {
  ret.Append();
  ret.SetCampo(QStringLiteral("RET_NOSSO_NUM"), Q(t.NossoNumero));
  ret.SetCampo(QStringLiteral("RET_VLR_DOC"), DinheiroParaErp(t.ValorDocumento));
  ret.SetCampo(QStringLiteral("RET_DT_VENC"), DataParaErp(t.Vencimento));
  ret.SetCampo(QStringLiteral("RET_DT_PAG"), DataParaErp(t.DataOcorrencia));
  ret.SetCampo(QStringLiteral("RET_VLR_PAG"), DinheiroParaErp(t.ValorRecebido));
  ret.SetCampo(QStringLiteral("RET_MORA_JUROS"), DinheiroParaErp(t.ValorMoraJuros.ArredondarABNT(4)));
  ret.SetCampo(QStringLiteral("RET_DESCRICAO"), Q(std::string(t.OcorrenciaOriginal.Descricao)));
  ret.SetCampo(QStringLiteral("RET_TARIFA"), DinheiroParaErp(t.ValorDespesaCobranca));
  ret.SetCampo(QStringLiteral("RET_TOT_PARC"), t.TotalParcelas);
  ret.SetCampo(QStringLiteral("RET_PARC"), t.Parcela);
  ret.SetCampo(QStringLiteral("RET_ESPECIE"), Q(t.EspecieDoc));
  ret.SetCampo(QStringLiteral("RET_DESCONTO"), DinheiroParaErp(t.ValorDesconto));
  ret.SetCampo(QStringLiteral("RET_PERC_MULTA"), DinheiroParaErp(t.PercentualMulta.ArredondarABNT(4)));
  ret.SetCampo(QStringLiteral("RET_CARTEIRA"), Q(t.Carteira));
  ret.SetCampo(QStringLiteral("RET_VLR_ABATIMENTO"), DinheiroParaErp(t.ValorAbatimento));
  ret.Apply();
}

// The receivable's row in Titar_Cad that carries exactly that stored
// nosso número; -1 when none does.
int Recebivel(TCadeia& titar, const QString& guardado) {
  if (guardado.isEmpty()) return -1;
  titar.Reabrir({guardado});
  for (int i = 0; i < titar.Count(); ++i)
    if (titar.Campo(i, QStringLiteral("TAR_BOLNOSSONO")).toString() == guardado) return i;
  return -1;
}

bool JaBaixado(TCadeia& baixas, const QVariant& nossoNumero, const QVariant& idTitulo) {
  baixas.Reabrir({nossoNumero});
  for (int i = 0; i < baixas.Count(); ++i)
    if (baixas.Campo(i, QStringLiteral("TARBX_FKTAR_ID")).toInt() == idTitulo.toInt()) return true;
  return false;
}

void GravarBaixa(TCadeia& bx, const TCadeia& tar, int linhaTar, const TCadeia& ret, int linhaRet, TDateTime agora) {
  auto T = [&](const char* c) { return tar.Campo(linhaTar, QString::fromLatin1(c)); };
  auto R = [&](const char* c) { return ret.Campo(linhaRet, QString::fromLatin1(c)); };
  auto TD = [&](const char* c) { return DinheiroParaErp(DinheiroDoErp(T(c))); };
  auto RD = [&](const char* c) { return DinheiroParaErp(DinheiroDoErp(R(c))); };
  const QVariant zero = DinheiroParaErp(Dinheiro());
  bx.Append();
  const std::pair<const char*, QVariant> valores[] = {
      {"TARBX_FKTAR_ID", T("TAR_ID")},
      {"TARBX_TITFATURA", T("TAR_TITFATURA")},
      {"TARBX_TITNUMERO", T("TAR_TITNUMERO")},
      {"TARBX_FKLOJA_ID", T("TAR_FKLOJA_ID")},
      {"TARBX_FKCLI_ID", T("TAR_FKCLI_ID")},
      {"TARBX_FKVEN_ID", T("TAR_FKVEN_ID")},
      {"TARBX_FKDOC_ID", T("TAR_FKDOC_ID")},
      {"TARBX_FKPOR_ID", T("TAR_FKPOR_ID")},
      {"TARBX_FKPOR_IDANTERIOR", T("TAR_FKPOR_ID")},
      {"TARBX_FKCCU_ID", T("TAR_FKCCU_ID")},
      {"TARBX_TITDTEMISSAO", T("TAR_TITDTEMISSAO")},
      {"TARBX_TITDTVENCIMENTO", T("TAR_TITDTVENCIMENTO")},
      {"TARBX_TITDTVENC", T("TAR_TITDTVENCIMENTO")},
      {"TARBX_TITDTCOMPETENCIA", T("TAR_TITDTCOMPETENCIA")},
      {"TARBX_TITVLRO", TD("TAR_TITVLRO")},
      {"TARBX_TITVLRM", TD("TAR_TITVLRM")},
      {"TARBX_TITMULTAPERC", TD("TAR_TITMULTAPERC")},
      {"TARBX_TITMULTAVLR", TD("TAR_TITMULTAVLR")},
      {"TARBX_TITMULTACAR", qRound(T("TAR_TITMULTACAR").toDouble())},
      {"TARBX_TITJUROSPERCDIA", TD("TAR_TITJUROSPERCDIA")},
      {"TARBX_TITJUROSVLRDIA", TD("TAR_TITJUROSVLRDIA")},
      {"TARBX_TITJUROSCAR", qRound(T("TAR_TITJUROSCAR").toDouble())},
      {"TARBX_BXFKTBX_ID", 1},
      {"TARBX_BXTITDT", DataParaErp(agora.SoData())},
      {"TARBX_BXTITVLRP", RD("RET_VLR_PAG")},
      {"TARBX_BXTITVLR", RD("RET_VLR_DOC")},
      {"TARBX_BXTITVLRC", RD("RET_VLR_PAG")},
      {"TARBX_BXTITVLRMJ", RD("RET_MORA_JUROS")},
      {"TARBX_BXTITVLRMJ01", zero},
      {"TARBX_BXTITVLRMJ02", zero},
      {"TARBX_BXTITMULTAJUROSVLR", RD("RET_PERC_MULTA")},
      {"TARBX_BXTITMULTAVLR", zero},
      {"TARBX_BXTITDESCONTOVLR", RD("RET_DESCONTO")},
      {"TARBX_BXTITOBS", R("RET_DESCRICAO")},
      {"TARBX_TAXA_COBRANCA_BOL", RD("RET_TARIFA")},
      {"TARBX_NOSSO_NUMERO", R("RET_NOSSO_NUM")},
      {"TARBX_FKUSER_ID", 1},
      {"TARBX_BXFKCXA_ID", 1},
      {"TARBX_BXTITJUROSVLR", zero},
      {"TARBX_TITVLRABATIMENTO", RD("RET_VLR_ABATIMENTO")},
  };
  for (const auto& [coluna, valor] : valores) bx.SetCampo(QString::fromLatin1(coluna), valor);
  bx.Apply();
}

}  // namespace

QString NossoNumeroGuardado(const TBancoClass& banco, const TCedente& cedente, const TTitulo& t) {
  try {
    return Q(banco.MontarCampoNossoNumero(cedente, t)).left(kTamanhoNossoNumeroErp);
  } catch (const EBoleto&) {
    return {};
  }
}

namespace {

enum class TDesfecho { Baixado, JaBaixado, SemTitulo };

// The receivable's row in Titar_Cad, locked for the rest of the open unit
// and read again; -1 when none carries that stored nosso número.
int RecebivelTravado(TDm_Boleto& dm, const QString& guardado) {
  int linhaTar = Recebivel(dm.Titar_Cad, guardado);
  if (linhaTar < 0) return -1;
  const QVariant id = dm.Titar_Cad.Campo(linhaTar, QStringLiteral("TAR_ID"));
  // Read again once locked: the row is now as the last writer left it.
  if (!TravarLinha(dm.Dm(), QStringLiteral("FIN_TITAR"), QStringLiteral("TAR_ID"), id)) return -1;
  return Recebivel(dm.Titar_Cad, guardado);
}

// One paid título as one unit. Two operators may post the same file at
// once: the unit first locks the receivable (or, when no receivable
// matches, the settings row), so the second one waits for the first to
// commit and then, reading committed data, finds the return record and the
// posting already there.
TDesfecho BaixarTitulo(TDm_Boleto& dm, const TBancoClass& banco, const TCedente& configurado, TDateTime agora,
                       const TTitulo& t, const QString& arquivo, bool& pixGuardado) {
  const QString nossoNumero = Q(t.NossoNumero);
  TTransacaoErp unidade(dm.Dm());
  const QString guardado = NossoNumeroGuardado(banco, configurado, t);
  const int linhaTar = RecebivelTravado(dm, guardado);
  if (linhaTar < 0) {
    TCadeia& conf = dm.BoletoConf_Cad;
    conf.Reabrir();
    if (conf.Count() > 0)
      TravarLinha(dm.Dm(), QStringLiteral("FIN_BOLETOCONF"), QStringLiteral("BOL_ID"),
                  conf.Campo(0, QStringLiteral("BOL_ID")));
  }

  TCadeia& ret = dm.BoletoRet_Cad;
  ret.Reabrir({nossoNumero});
  bool registrado = false;
  for (int k = 0; k < ret.Count(); ++k)
    registrado |= ret.Campo(k, QStringLiteral("RET_NOSSO_NUM")).toString().compare(nossoNumero, Qt::CaseInsensitive) == 0;
  if (!registrado) {
    GravarRegistroRetorno(ret, t);
    ret.Reabrir();  // the record as stored (texts cut, values rounded)
  }
  TDesfecho desfecho = TDesfecho::SemTitulo;
  if (linhaTar >= 0) {
    bool baixou = false;
    for (int k = 0; k < ret.Count(); ++k) {
      if (JaBaixado(dm.BaixaTitulo_Cad, ret.Campo(k, QStringLiteral("RET_NOSSO_NUM")),
                    dm.Titar_Cad.Campo(linhaTar, QStringLiteral("TAR_ID"))))
        continue;
      GravarBaixa(dm.BaixaTitulo_Cad, dm.Titar_Cad, linhaTar, ret, k, agora);
      baixou = true;
    }
    desfecho = baixou ? TDesfecho::Baixado : TDesfecho::JaBaixado;
    if (SituacaoPix(t) == TSituacaoPix::Valido) {
      GuardarPix(dm.Dm(), dm.Titar_Cad.Campo(linhaTar, QStringLiteral("TAR_ID")), guardado, t, agora, arquivo);
      pixGuardado = true;
    }
  }
  unidade.Confirmar();
  return desfecho;
}

// The PIX code of a título only registered, which is when banks send it:
// nothing is posted, and the code is its own unit. The receivable is locked
// as for a posting, so that two operators keep one code after the other.
// False when no receivable carries the título's stored nosso número.
bool GuardarPixRegistrado(TDm_Boleto& dm, const TBancoClass& banco, const TCedente& configurado, TDateTime agora,
                          const TTitulo& t, const QString& arquivo) {
  TTransacaoErp unidade(dm.Dm());
  const QString guardado = NossoNumeroGuardado(banco, configurado, t);
  const int linhaTar = RecebivelTravado(dm, guardado);
  if (linhaTar < 0) return false;
  GuardarPix(dm.Dm(), dm.Titar_Cad.Campo(linhaTar, QStringLiteral("TAR_ID")), guardado, t, agora, arquivo);
  unidade.Confirmar();
  return true;
}

// Runs the unit `fazer` again while other units keep changing the same rows
// (a conflict left behind means another unit changed them meanwhile; the
// next attempt sees what it committed; with a snapshot isolation every wait
// ends that way, so a few attempts are normal). False when it never got
// through.
template <typename F>
bool ComTentativas(F&& fazer) {
  for (int tentativa = 1;; ++tentativa) {
    try {
      fazer();
      return true;
    } catch (const EConflitoErp&) {
      if (tentativa >= kTentativasConflito) return false;
      QThread::msleep(static_cast<unsigned long>(100 * tentativa));
    }
  }
}

}  // namespace

TResultadoBaixa BaixarTitulos(TDm_Boleto& dm, const TRetornoLido& retorno, const QString& arquivo,
                              const TCedente& configurado, const std::function<TDateTime()>& agora,
                              TProgresso& progresso, const std::function<void(int)>& aoTratar) {
  TResultadoBaixa r;
  TEtapaProgresso etapa(progresso, QStringLiteral("Baixando títulos"), static_cast<int>(retorno.titulos.size()));
  int i = 0;
  for (const TTitulo& t : retorno.titulos) {
    const QString nossoNumero = Q(t.NossoNumero);
    const TSituacaoPix pix = SituacaoPix(t);
    if (pix == TSituacaoPix::Invalido) r.pixInvalidos << nossoNumero;
    if (t.ValorRecebido > Dinheiro()) {
      ++r.pagos;
      TDesfecho desfecho{};
      bool pixGuardado = false;
      if (!ComTentativas([&] {
            pixGuardado = false;
            desfecho = BaixarTitulo(dm, *retorno.banco, configurado, agora(), t, arquivo, pixGuardado);
          })) {
        r.emConflito << nossoNumero;
      } else {
        switch (desfecho) {
          case TDesfecho::Baixado:
            ++r.baixados;
            r.recebido += t.ValorRecebido;
            break;
          case TDesfecho::JaBaixado: r.jaBaixados << nossoNumero; break;
          case TDesfecho::SemTitulo: r.semTitulo << nossoNumero; break;
        }
        if (pixGuardado) ++r.pixGuardados;
      }
    } else if (pix == TSituacaoPix::Valido) {
      bool guardado = false;
      if (!ComTentativas([&] { guardado = GuardarPixRegistrado(dm, *retorno.banco, configurado, agora(), t, arquivo); }))
        r.pixEmConflito << nossoNumero;
      else if (guardado)
        ++r.pixGuardados;
    }
    etapa.Avancar(t.ValorRecebido);
    if (aoTratar) aoTratar(i);
    ++i;
  }
  return r;
}
