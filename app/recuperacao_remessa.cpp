/*
 * Settles the hidden files that interrupted remittance generations or cancellations left in the
 * remittance folders. Each entry whose name fits one of the three hidden patterns is parsed into
 * its stage, final name and id, then locked. The database row of that id decides what happens: a
 * reservation is removed, and a written or set-aside file either takes its final name or is
 * removed. Results build up in one TRecuperacaoRemessa of published paths, removed paths and
 * problem messages. A failure on one entry becomes a problem message and the scan goes on.
 * RecuperarRemessas runs this over every bank folder and merges the lists, and the start-up
 * variant turns any problems into a single message.
 */
#include "recuperacao_remessa.h"

#include <QDir>

#include "arquivo_pendente.h"
#include "caminhos_programa.h"
#include "erro_erp.h"

namespace {

// These suffixes must match the names built by NomeReserva, NomeGravando and NomeCancelando below,
// or LerOculto would never recognise them.
const QString kReserva = QStringLiteral(".reservado");
const QString kGravando = QStringLiteral(".gravando");
const QString kCancelando = QStringLiteral(".cancelando");

enum class TEtapaOculta { Reserva, Gravando, Cancelando };

struct TOculto {
  TEtapaOculta etapa;
  QString nome;
  int id = 0;
};

// Accepts one to nine ASCII digits; the limit keeps toInt within int range, since 999999999 is
// below 2^31.
bool SoDigitos(const QString& t) {
  if (t.isEmpty() || t.size() > 9) return false;
  for (QChar c : t)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// Any other hidden file is none of this program's (the command-line tool's
// own temporary file, say) and is left alone.
std::optional<TOculto> LerOculto(const QString& entrada) {
  if (!entrada.startsWith(u'.')) return std::nullopt;
  if (entrada.endsWith(kReserva)) {
    // Strips the leading dot and the suffix: ".cb01.rem.reservado" (19 chars, suffix 10) gives
    // mid(1, 8) = "cb01.rem".
    const QString nome = entrada.mid(1, entrada.size() - 1 - kReserva.size());
    if (nome.isEmpty()) return std::nullopt;
    return TOculto{TEtapaOculta::Reserva, nome};
  }
  // For ".cb01.rem.42.gravando" the middle is "cb01.rem.42"; its last dot splits it into the name
  // "cb01.rem" and the id 42.
  for (const auto& [sufixo, etapa] : {std::pair{kGravando, TEtapaOculta::Gravando}, {kCancelando, TEtapaOculta::Cancelando}}) {
    if (!entrada.endsWith(sufixo)) continue;
    const QString meio = entrada.mid(1, entrada.size() - 1 - sufixo.size());
    const qsizetype ponto = meio.lastIndexOf(u'.');
    // A ponto of 0 or below means the middle has no dot, or the name before the id would be empty.
    if (ponto <= 0 || !SoDigitos(meio.mid(ponto + 1))) return std::nullopt;
    const int id = meio.mid(ponto + 1).toInt();
    // An id of "0" or "000" passes SoDigitos but yields 0, which no row has.
    if (id <= 0) return std::nullopt;
    return TOculto{etapa, meio.left(ponto), id};
  }
  return std::nullopt;
}

enum class TEstadoRemessa { Ausente, Ativa, Cancelada };

// The row of that id as committed; a row under another name is not the
// remittance the hidden file belongs to.
TEstadoRemessa EstadoDaRemessa(TDm_Boleto& dm, int id, const QString& nome) {
  TCadeia& arq = dm.ArqRemessa_Cad;
  arq.Reabrir({id});
  // A row that is missing, or that names another file, counts as Ausente, so the file is removed
  // rather than published.
  if (arq.Count() == 0 || arq.Texto(QStringLiteral("REM_NOME_ARQUIVO")) != nome) return TEstadoRemessa::Ausente;
  // Only the exact status "Cancelado" counts as cancelled; any other status is treated as active.
  return arq.Texto(QStringLiteral("REM_STATUS")) == QLatin1String("Cancelado") ? TEstadoRemessa::Cancelada
                                                                                : TEstadoRemessa::Ativa;
}

void Recuperar(TDm_Boleto& dm, const QDir& pasta, const QString& entrada, const TOculto& o, TRecuperacaoRemessa& r) {
  std::optional<TArquivoTravado> arquivo = TArquivoTravado::Travar(pasta.filePath(entrada));
  if (!arquivo) return;  // gone, or still at work in another process
  const QString final = pasta.filePath(o.nome);
  // Records the hidden path, not the final one, because the hidden file is what was removed.
  const auto apagar = [&] {
    arquivo->Remover();
    r.apagados << pasta.filePath(entrada);
  };
  // If Publicar returns false, the hidden file stays where it is and the clash is reported instead
  // of overwriting the other file.
  const auto publicar = [&] {
    if (arquivo->Publicar(final))
      r.publicados << final;
    else
      r.problemas << QStringLiteral("A remessa %1 (registro %2) está gravada no banco de dados, mas a pasta já tem "
                                    "outro arquivo com esse nome; o arquivo dela ficou em %3.")
                         .arg(o.nome)
                         .arg(o.id)
                         .arg(pasta.filePath(entrada));
  };
  switch (o.etapa) {
    // A reservation only holds a name and has no remittance content, so it goes whatever the
    // database says.
    case TEtapaOculta::Reserva:
      apagar();
      break;
    case TEtapaOculta::Gravando:
      // An active row means the commit happened, so the file takes its name; a missing or
      // cancelled row means it never took effect.
      if (EstadoDaRemessa(dm, o.id, o.nome) == TEstadoRemessa::Ativa)
        publicar();
      else
        apagar();
      break;
    case TEtapaOculta::Cancelando:
      // A row still active means the cancellation was never committed, so the set-aside file takes
      // its name back.
      if (EstadoDaRemessa(dm, o.id, o.nome) == TEstadoRemessa::Ativa) {
        publicar();
      } else {
        // A process that died halfway through putting the file aside may
        // have left it under both names.
        if (arquivo->TambemNomeadoPor(final)) QFile::remove(final);
        apagar();
      }
      break;
  }
}

}  // namespace

QString NomeReserva(const QString& nome) { return u'.' + nome + kReserva; }
// NomeGravando("cb01.rem", 42) gives ".cb01.rem.42.gravando", which LerOculto parses back into the
// same name and id.
QString NomeGravando(const QString& nome, int id) { return u'.' + nome + u'.' + QString::number(id) + kGravando; }
QString NomeCancelando(const QString& nome, int id) { return u'.' + nome + u'.' + QString::number(id) + kCancelando; }

TRecuperacaoRemessa RecuperarPastaRemessa(TDm_Boleto& dm, const QString& pasta) {
  TRecuperacaoRemessa r;
  const QDir dir(pasta);
  // Hidden is needed because these names start with a dot; name order makes the scan repeatable.
  for (const QString& entrada : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
    const std::optional<TOculto> o = LerOculto(entrada);
    if (!o) continue;
    // Catching per entry lets one failing file become a problem message without stopping the rest
    // of the folder.
    try {
      Recuperar(dm, dir, entrada, *o, r);
    } catch (const std::exception& e) {
      r.problemas << QString::fromUtf8(e.what());
    }
  }
  return r;
}

TRecuperacaoRemessa RecuperarRemessas(TDm_Boleto& dm, const QString& pastaPrograma) {
  TRecuperacaoRemessa r;
  // With no bank named, the folder that holds every bank's folder.
  const QDir raiz(PastaRemessa(pastaPrograma, QString()));
  // Every subfolder, including hidden ones, is treated as a bank folder, and its three lists are
  // appended to the totals.
  for (const QString& banco : raiz.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
    const TRecuperacaoRemessa b = RecuperarPastaRemessa(dm, raiz.filePath(banco));
    r.publicados << b.publicados;
    r.apagados << b.apagados;
    r.problemas << b.problemas;
  }
  return r;
}

std::optional<QString> RecuperarRemessasNaAbertura(TDm_Boleto& dm, const QString& pastaPrograma) {
  const TRecuperacaoRemessa r = RecuperarRemessas(dm, pastaPrograma);
  // No message is given when nothing failed, even if files were published or removed.
  if (r.problemas.isEmpty()) return std::nullopt;
  return QStringLiteral("Remessas interrompidas não puderam ser concluídas:\r\n") + r.problemas.join(QStringLiteral("\r\n"));
}
