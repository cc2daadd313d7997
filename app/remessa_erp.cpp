#include "remessa_erp.h"

#include <QDir>
#include <QFileInfo>
#include <optional>
#include <sstream>
#include <vector>

#include "arquivo_pendente.h"
#include "caminhos_programa.h"
#include "construcao_titulo.h"
#include "erro.h"
#include "erro_erp.h"
#include "recuperacao_remessa.h"
#include "registro_bancos.h"
#include "remessa.h"
#include "selecao_titulos.h"
#include "transacao.h"
#include "travamento.h"
#include "valores_erp.h"

namespace {

constexpr int kTentativasSequencia = 3;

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

// The id of the row just inserted: the newest active one of that file, as
// stored.
int IdDaRemessa(TDm_Boleto& dm, const QString& nome, const QString& caminho) {
  TCadeia& tab = dm.TabRemessa_Cad;
  tab.Reabrir({nome});
  int id = 0;
  for (int i = 0; i < tab.Count(); ++i)
    if (tab.Campo(i, QStringLiteral("STATUS")).toString() == QLatin1String("Ativo") &&
        tab.Campo(i, QStringLiteral("CAMINHO")).toString() == caminho)
      id = std::max(id, tab.Campo(i, QStringLiteral("ID")).toInt());
  if (id == 0) throw EErp(QStringLiteral("A remessa %1 não foi encontrada após a gravação.").arg(nome));
  return id;
}

// A remittance not cancelled records that file, though the file is gone
// (sent and moved away, say): a second remittance of that name would leave
// the bank and the ERP two of one name.
bool NomeRegistrado(TDm_Boleto& dm, const QString& pastaPrograma, const QString& caminho, const QString& nome) {
  TCadeia& tab = dm.TabRemessa_Cad;
  tab.Reabrir({nome});
  const QString local = QDir::cleanPath(caminho);
  for (int i = 0; i < tab.Count(); ++i)
    if (tab.Campo(i, QStringLiteral("STATUS")).toString() != QLatin1String("Cancelado") &&
        CaminhoLocal(pastaPrograma, tab.Campo(i, QStringLiteral("CAMINHO")).toString()) == local)
      return true;
  return false;
}

// A título goes to the bank once: none of the list may be closed in the ERP
// or held by a remittance not cancelled. Another station may have sent them
// after the operator chose them; its remittance committed before this unit
// took the sequence, and each receivable, locked, is read as it left it.
void ConferirTitulosLivres(TDm_Boleto& dm, const TBoleto& boleto) {
  TCadeia& registro = dm.AtualizarCheckGrid_Cad;
  QStringList fechados, emRemessa;
  for (const TTitulo& t : boleto.ListadeBoletos) {
    const int id = IdDoTitulo(t);
    if (!TravarLinha(dm.Dm(), QStringLiteral("FIN_TITAR"), QStringLiteral("TAR_ID"), id))
      throw EErp(QStringLiteral("O título %1 não existe mais no ERP.").arg(id));
    registro.Reabrir({id});
    const QString numero = Q(t.NumeroDocumento);
    if (registro.Texto(QStringLiteral("TAR_STATUSTITABERTO")).trimmed() == QLatin1String("N"))
      fechados << numero;
    else if (const QVariant r = registro.Campo(QStringLiteral("REMESSA_ATIVA")); !r.isNull())
      emRemessa << TituloEmRemessa(numero, r.toString().trimmed());
  }
  if (fechados.isEmpty() && emRemessa.isEmpty()) return;
  QStringList linhas{QStringLiteral("A remessa não foi gerada, e nada dela foi gravado:")};
  if (!fechados.isEmpty())
    linhas << QStringLiteral("- fechado(s) no ERP: %1").arg(fechados.join(QStringLiteral(", ")));
  if (!emRemessa.isEmpty())
    linhas << QStringLiteral("- já em remessa ativa, não vão para outra: %1").arg(emRemessa.join(QStringLiteral(", ")));
  throw EErp(linhas.join(QStringLiteral("\r\n")));
}

// The hidden files of one generation. Whatever ends before the commit is
// attempted removes the written file; the reservations always go.
struct TArquivosDaGeracao {
  std::vector<TArquivoTravado> reservas;
  std::optional<TArquivoTravado> gravando;
  bool descartarGravando = true;

  void LiberarReservas() {
    for (TArquivoTravado& r : reservas) r.Remover();
    reservas.clear();
  }
  ~TArquivosDaGeracao() {
    try {
      if (gravando && descartarGravando) gravando->Remover();
    } catch (...) {
    }
    try {
      LiberarReservas();
    } catch (...) {
    }
  }
};

// The engine's next name, held by a reservation of this process; names that
// a remittance still records stay reserved until the end, so that the
// engine passes them by.
QString EscolherNome(TDm_Boleto& dm, const TBoleto& boleto, const QString& pastaPrograma, const QString& pastaRemessa,
                     const QDir& pasta, std::vector<TArquivoTravado>& reservas, QString& caminho) {
  QStringList vistos;
  for (;;) {
    caminho = Q(CalcularNomeArquivoRemessa(S(pastaRemessa), boleto.Agora()));
    const QString nome = QFileInfo(caminho).fileName();
    if (vistos.contains(nome))
      throw EErp(QStringLiteral("O nome %1 está reservado e não foi possível escolher outro em %2.").arg(nome, pasta.path()));
    vistos << nome;
    std::optional<TArquivoTravado> reserva = TArquivoTravado::Criar(pasta.filePath(NomeReserva(nome)));
    if (!reserva) continue;  // reserved meanwhile by another station: the engine now sees it
    reservas.push_back(std::move(*reserva));
    if (!QFileInfo::exists(caminho) && !NomeRegistrado(dm, pastaPrograma, caminho, nome)) return nome;
  }
}

}  // namespace

TRemessaGravada GravarRemessaErp(TDm_Boleto& dm, const TBoleto& boleto, const QString& pastaPrograma, const QString& banco,
                                 const QString& carteira, const QString& chaveConta, TMarcacaoRemessa marcacao,
                                 TProgresso& progresso, const TAoConcluirEtapaRemessa& aoConcluirEtapa) {
  const auto etapa = [&](TEtapaRemessa e) {
    if (aoConcluirEtapa) aoConcluirEtapa(e);
  };
  // The file's layout is the registry's for the bank; folder and name are
  // this unit's own, passed to the writer, not left in the engine.
  const TBancoRegistrado* registrado = BancoDoErp(S(banco), S(carteira));
  const TLayoutRemessa layout = registrado != nullptr ? registrado->layoutRemessa : c400;
  const QString pasta = PastaRemessa(pastaPrograma, banco);
  // The engine's own checks, in its order, before anything is taken.
  if (boleto.ListadeBoletos.Count() == 0) throw EBoleto("Lista de Boletos está vazia");
  boleto.ChecarDadosObrigatorios();
  RecuperarPastaRemessa(dm, pasta);
  if (!QDir().mkpath(pasta) || !QFileInfo(pasta).isDir()) throw EBoleto("Diretório inválido:\r\n" + S(pasta));
  const QDir dir(pasta);

  TRemessaGravada r;
  // Updating the sequence's row holds it until the commit: generations on
  // one database take their numbers, and then their names, one at a time.
  // A station that finds the row held waits for the other's commit and is
  // then refused (one row cannot change from one version twice): nothing
  // else was written yet, so its unit starts again from the number left.
  std::optional<TTransacaoErp> unidade;
  for (int tentativa = 1;; ++tentativa) {
    unidade.emplace(dm.Dm());
    try {
      r.numero = ProximoNumeroRemessa(dm, banco, carteira);
      break;
    } catch (const EConflitoErp&) {
      unidade.reset();
      if (tentativa == kTentativasSequencia) throw;
    }
  }
  etapa(TEtapaRemessa::Sequencia);
  ConferirTitulosLivres(dm, boleto);
  TArquivosDaGeracao arquivos;
  r.nome = EscolherNome(dm, boleto, pastaPrograma, pasta, dir, arquivos.reservas, r.caminho);

  TCadeia& arq = dm.ArqRemessa_Cad;
  arq.Reabrir({QVariant()});
  arq.Append();
  arq.SetCampo(QStringLiteral("REM_CAM_ARQUIVO"), r.caminho);
  arq.SetCampo(QStringLiteral("REM_NOME_ARQUIVO"), r.nome);
  arq.SetCampo(QStringLiteral("REM_STATUS"), QStringLiteral("Ativo"));
  arq.SetCampo(QStringLiteral("REM_CONTA"), chaveConta);
  const QString guardado = arq.Texto(QStringLiteral("REM_CAM_ARQUIVO"));
  arq.Apply();
  r.id = IdDaRemessa(dm, r.nome, guardado);
  etapa(TEtapaRemessa::Registro);

  {
    TEtapaProgresso passo(progresso, QStringLiteral("Gerando remessa"), boleto.ListadeBoletos.Count());
    TCadeia& registro = dm.AtualizarCheckGrid_Cad;
    for (const TTitulo& t : boleto.ListadeBoletos) {
      registro.Reabrir({IdDoTitulo(t)});
      if (registro.Count() == 0)
        throw EErp(QStringLiteral("O título %1 não existe mais no ERP.").arg(IdDoTitulo(t)));
      if (marcacao == TMarcacaoRemessa::AbaRemessa) registro.SetCampo(QStringLiteral("TAR_BOL_CHECK"), QStringLiteral("F"));
      registro.SetCampo(QStringLiteral("TAR_BOL_REMESSSA_GERA"), QStringLiteral("S"));
      registro.SetCampo(QStringLiteral("TAR_FKBOLREMESSA_ID"), r.id);
      registro.Apply();
      passo.Avancar(t.ValorDocumento);
    }
  }
  etapa(TEtapaRemessa::Marcas);

  std::ostringstream bytes;
  EscreverRemessa(boleto.Banco(), boleto.Cedente, boleto.ListadeBoletos, r.numero, layout, boleto.Agora(),
                  boleto.DataArquivo, bytes);
  {
    const QString oculto = dir.filePath(NomeGravando(r.nome, r.id));
    std::optional<TArquivoTravado> novo = TArquivoTravado::Criar(oculto);
    if (!novo) throw EErp(QStringLiteral("O arquivo %1 já existe.").arg(oculto));
    arquivos.gravando.emplace(std::move(*novo));
  }
  arquivos.gravando->Gravar(bytes.str());
  etapa(TEtapaRemessa::ArquivoGravado);
  arquivos.gravando->Sincronizar();
  etapa(TEtapaRemessa::ArquivoSincronizado);

  // A commit that fails may still have reached the database: the file stays
  // hidden, and the recovery asks the database what became of it.
  arquivos.descartarGravando = false;
  unidade->Confirmar();
  etapa(TEtapaRemessa::Confirmada);

  bool publicada = false;
  try {
    publicada = arquivos.gravando->Publicar(dir.filePath(r.nome));
  } catch (const EErp& e) {
    throw EErp(QStringLiteral("A remessa %1 foi gravada, mas o arquivo ainda não tem o nome final (%2). Ele o "
                              "receberá na próxima remessa ou ao abrir o programa.")
                   .arg(r.nome, e.Mensagem()));
  }
  if (!publicada)
    throw EErp(QStringLiteral("A remessa %1 foi gravada, mas a pasta já tem outro arquivo com esse nome; o arquivo "
                              "dela ficou em %2.")
                   .arg(r.nome, arquivos.gravando->Caminho()));
  etapa(TEtapaRemessa::Publicada);
  arquivos.LiberarReservas();
  etapa(TEtapaRemessa::Concluida);
  return r;
}
