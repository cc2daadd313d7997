#include "cancelamento_remessa.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "arquivo_pendente.h"
#include "erro_erp.h"
#include "recuperacao_remessa.h"
#include "transacao.h"

namespace {

// The file under its hidden name, locked; none when it stays where it is.
std::optional<TArquivoTravado> Afastar(const QString& arquivo, const QString& nome, int id) {
  // Only under the row's own name can the recovery tell whose file it is.
  if (arquivo.isEmpty() || QFileInfo(arquivo).fileName() != nome) return std::nullopt;
  try {
    std::optional<TArquivoTravado> f = TArquivoTravado::Travar(arquivo);
    if (f && f->Publicar(QFileInfo(arquivo).dir().filePath(NomeCancelando(nome, id)))) return f;
  } catch (const EErp&) {
    // Not movable: it stays, as a file that cannot be deleted would.
  }
  return std::nullopt;
}

}  // namespace

void CancelarRemessaErp(TDm_Boleto& dm, int idRemessa, const QString& arquivo,
                        const TAoConcluirEtapaCancelamento& aoConcluirEtapa) {
  const auto etapa = [&](TEtapaCancelamento e) {
    if (aoConcluirEtapa) aoConcluirEtapa(e);
  };
  TCadeia& arq = dm.ArqRemessa_Cad;
  arq.Reabrir({idRemessa});
  if (arq.Count() == 0) throw EErp(QStringLiteral("A remessa %1 não existe mais no ERP.").arg(idRemessa));
  std::optional<TArquivoTravado> afastado = Afastar(arquivo, arq.Texto(QStringLiteral("REM_NOME_ARQUIVO")), idRemessa);
  etapa(TEtapaCancelamento::ArquivoAfastado);
  {
    TTransacaoErp unidade(dm.Dm());
    try {
      TCadeia& titulos = dm.GridTitArquivo_Cad;
      titulos.Reabrir({idRemessa});
      TCadeia& registro = dm.AtualizarCheckGrid_Cad;
      for (int i = 0; i < titulos.Count(); ++i) {
        registro.Reabrir({titulos.Campo(i, QStringLiteral("ID"))});
        if (registro.Count() == 0) continue;
        registro.SetCampo(QStringLiteral("TAR_BOL_REMESSSA_GERA"), QStringLiteral("N"));
        registro.SetCampo(QStringLiteral("TAR_FKBOLREMESSA_ID"), QVariant());
        registro.Apply();
      }
      arq.Reabrir({idRemessa});
      if (arq.Count() == 0) throw EErp(QStringLiteral("A remessa %1 não existe mais no ERP.").arg(idRemessa));
      arq.SetCampo(QStringLiteral("REM_STATUS"), QStringLiteral("Cancelado"));
      arq.Apply();
    } catch (...) {
      try {
        if (afastado) afastado->Publicar(arquivo);
      } catch (const EErp&) {
        // Still hidden: the recovery brings it back, the row being active.
      }
      throw;
    }
    // A commit that fails may still have reached the database: the file
    // stays hidden, and the recovery asks the database what became of it.
    unidade.Confirmar();
  }
  etapa(TEtapaCancelamento::Confirmado);
  if (afastado) {
    try {
      afastado->Remover();
    } catch (const EErp&) {
      // The recovery removes it; a cancelled remittance's file never
      // shows again under its name.
    }
  }
  etapa(TEtapaCancelamento::Concluido);
}
