/*
 * Builds the data module's chains and opens them. The constructor gives each chain its name, its
 * SQL statement and its parameter names, and five chains also get a TGravacao that the helpers
 * below make from a table name and Col entries. DataModuleCreate first makes sure the PIX table
 * exists, then reopens the chains one by one in a fixed order and returns the first error message.
 * Cadeia looks a chain up by its name.
 */
#include "dm_boleto.h"

#include "consultas.h"
#include "erro_erp.h"
#include "tabela_boleto_pix.h"

namespace {

// Converts the Latin-1 literals in the order given, so Param({"CONTA", "STATUS"}) yields a
// two-item list with CONTA first.
QStringList Param(std::initializer_list<const char*> nomes) {
  QStringList r;
  for (const char* n : nomes) r << QString::fromLatin1(n);
  return r;
}

// Passes the name twice; a column given without a size gets 0, as TAR_FKBOLREMESSA_ID does.
TColunaGravavel Col(const char* nome, int tamanho = 0) {
  return {QString::fromLatin1(nome), QString::fromLatin1(nome), tamanho};
}

// Used only by AtualizarCheckGrid_Cad, whose statement takes the ID parameter.
TGravacao GravacaoTitulo() {
  return {QStringLiteral("fin_titar"), QStringLiteral("tar_id"), QStringLiteral("TAR_ID"), -1,
          {Col("TAR_BOL_CHECK", 1), Col("TAR_BOLCC", 20), Col("TAR_BOLNOSSONO", 20), Col("TAR_BOLCODCEDENTE", 20),
           Col("TAR_BOLCARTNO", 12), Col("TAR_BOL_REMESSSA_GERA", 1), Col("TAR_FKBOLREMESSA_ID")}};
}

TGravacao GravacaoRemessa() {
  return {QStringLiteral("fin_bol_remessa"), QStringLiteral("rem_id"), {}, 0,
          {Col("REM_CAM_ARQUIVO", 255), Col("REM_NOME_ARQUIVO", 20), Col("REM_STATUS", 10), Col("REM_CONTA", 20)}};
}

TGravacao GravacaoConfiguracao() {
  return {QStringLiteral("FIN_BOLETOCONF"), QStringLiteral("BOL_ID"), QStringLiteral("BOL_ID"), -1,
          {Col("BOL_ID"), Col("BOL_BANCO", 20), Col("BOL_CARTEIRA", 3), Col("BOL_LOCAL_PAGTO", 100),
           Col("BOL_CONT_REMESSA")}};
}

// Return records and postings are only ever inserted.
TGravacao GravacaoRetorno() {
  return {QStringLiteral("FIN_BOLETORET"), {}, {}, -1,
          {Col("RET_NOSSO_NUM", 20), Col("RET_VLR_DOC"), Col("RET_DT_VENC"), Col("RET_DT_PAG"), Col("RET_VLR_PAG"),
           Col("RET_MORA_JUROS"), Col("RET_DESCRICAO", 30), Col("RET_TARIFA"), Col("RET_TOT_PARC"), Col("RET_PARC"),
           Col("RET_ESPECIE", 10), Col("RET_DESCONTO"), Col("RET_PERC_MULTA"), Col("RET_CARTEIRA", 10),
           Col("RET_VLR_ABATIMENTO")}};
}

// Starts from an empty column list and appends the unsized columns first, each with size 0, then
// the five sized ones, so those five end up last in the column order.
TGravacao GravacaoBaixa() {
  TGravacao g{QStringLiteral("FIN_TITAR_BX"), {}, {}, -1, {}};
  for (const char* c :
       {"TARBX_FKTAR_ID", "TARBX_FKUSER_ID", "TARBX_FKLOJA_ID", "TARBX_FKCLI_ID", "TARBX_FKVEN_ID",
        "TARBX_FKDOC_ID", "TARBX_FKPOR_ID", "TARBX_FKPOR_IDANTERIOR", "TARBX_FKCCU_ID", "TARBX_TITDTEMISSAO",
        "TARBX_TITDTVENCIMENTO", "TARBX_TITDTVENC", "TARBX_TITVLRO", "TARBX_TITVLRM", "TARBX_TITMULTAPERC",
        "TARBX_TITMULTAVLR", "TARBX_TITMULTACAR", "TARBX_TITJUROSPERCDIA", "TARBX_TITJUROSVLRDIA",
        "TARBX_TITJUROSCAR", "TARBX_BXFKCXA_ID", "TARBX_BXFKTBX_ID", "TARBX_BXTITDT", "TARBX_BXTITVLRP",
        "TARBX_BXTITVLR", "TARBX_BXTITVLRC", "TARBX_BXTITVLRMJ", "TARBX_BXTITVLRMJ01", "TARBX_BXTITVLRMJ02",
        "TARBX_BXTITMULTAJUROSVLR", "TARBX_BXTITMULTAVLR", "TARBX_BXTITJUROSVLR", "TARBX_BXTITDESCONTOVLR",
        "TARBX_CALCBXTITVLR", "TARBX_TAXA_COBRANCA_BOL", "TARBX_TITVLRABATIMENTO"})
    g.colunas.push_back(Col(c));
  g.colunas.push_back(Col("TARBX_TITFATURA", 7));
  g.colunas.push_back(Col("TARBX_TITNUMERO", 10));
  g.colunas.push_back(Col("TARBX_TITDTCOMPETENCIA", 6));
  g.colunas.push_back(Col("TARBX_BXTITOBS", 30));
  g.colunas.push_back(Col("TARBX_NOSSO_NUMERO", 20));
  return g;
}

}  // namespace

// Each chain's name equals its member name, which is what Cadeia() compares against, and an empty
// {} passes no parameter names. Members are built in the header's declaration order, which this
// list follows, ending with fDm.
TDm_Boleto::TDm_Boleto(TDm& dm)
    : Banco_Cad(dm, "Banco_Cad", SQL_Banco_Cad, Param({"ID"})),
      Titulo_Grid_Cad(dm, "Titulo_Grid_Cad", SQL_Titulo_Grid_Cad, {}),
      Titulo_Cad(dm, "Titulo_Cad", SQL_Titulo_Cad, {}),
      Cedente_Cad(dm, "Cedente_Cad", SQL_Cedente_Cad, {}),
      BancoRet_Cad(dm, "BancoRet_Cad", SQL_BancoRet_Cad, {}),
      BoletoRet_Cad(dm, "BoletoRet_Cad", SQL_BoletoRet_Cad, Param({"NS"}), GravacaoRetorno()),
      Titar_Cad(dm, "Titar_Cad", SQL_Titar_Cad, Param({"NOSSONUM"})),
      BaixaTitulo_Cad(dm, "BaixaTitulo_Cad", SQL_BaixaTitulo_Cad, Param({"NOSSONUM"}), GravacaoBaixa()),
      GridRemessa_Cad(dm, "GridRemessa_Cad", SQL_GridRemessa_Cad, Param({"CONTA", "STATUS"})),
      BoletoConf_Cad(dm, "BoletoConf_Cad", SQL_BoletoConf_Cad, {}, GravacaoConfiguracao()),
      BancoGrid_Cad(dm, "BancoGrid_Cad", SQL_BancoGrid_Cad, {}),
      AtualizarCheckGrid_Cad(dm, "AtualizarCheckGrid_Cad", SQL_AtualizarCheckGrid_Cad, Param({"ID"}),
                             GravacaoTitulo()),
      LikeGridTit_Cad(dm, "LikeGridTit_Cad", SQL_LikeGridTit_Cad, {}),
      LikeGridRemessa_Cad(dm, "LikeGridRemessa_Cad", SQL_LikeGridRemessa_Cad, Param({"CONTA"})),
      ArqRemessa_Cad(dm, "ArqRemessa_Cad", SQL_ArqRemessa_Cad, Param({"ID"}), GravacaoRemessa()),
      TabRemessa_Cad(dm, "TabRemessa_Cad", SQL_TabRemessa_Cad, Param({"ARQUIVO"})),
      GridArqRemessa_Cad(dm, "GridArqRemessa_Cad", SQL_GridArqRemessa_Cad, Param({"CONTA"})),
      GridTitArquivo_Cad(dm, "GridTitArquivo_Cad", SQL_GridTitArquivo_Cad, Param({"FKARQUIVO"})),
      fDm(dm) {}

std::optional<QString> TDm_Boleto::DataModuleCreate() {
  TCadeia* ordem[] = {&Cedente_Cad,      &Banco_Cad,          &Titulo_Grid_Cad,    &Titulo_Cad,
                      &BancoRet_Cad,     &BoletoRet_Cad,      &Titar_Cad,          &BaixaTitulo_Cad,
                      &GridRemessa_Cad,  &BoletoConf_Cad,     &BancoGrid_Cad,      &LikeGridTit_Cad,
                      &LikeGridRemessa_Cad, &ArqRemessa_Cad,  &TabRemessa_Cad,     &GridArqRemessa_Cad,
                      &GridTitArquivo_Cad};
  // A failure here returns before any chain is reopened.
  try {
    // The título statements read the kept PIX codes.
    GarantirTabelaBoletoPix(fDm);
  } catch (const EErp& e) {
    return e.Mensagem();
  }
  // Each chain has its own try, so the message returned belongs to the first chain that fails.
  // Chains after it are not tried, and those before it stay reopened.
  for (TCadeia* c : ordem) {
    try {
      c->Reabrir();
    } catch (const EErp& e) {
      return e.Mensagem();
    }
  }
  return std::nullopt;
}

// A linear search over all the chains, including AtualizarCheckGrid_Cad, which DataModuleCreate
// leaves out; the first chain whose Nome() equals the argument is returned.
TCadeia* TDm_Boleto::Cadeia(const QString& nome) {
  for (TCadeia* c : {&Banco_Cad, &Titulo_Grid_Cad, &Titulo_Cad, &Cedente_Cad, &BancoRet_Cad, &BoletoRet_Cad,
                     &Titar_Cad, &BaixaTitulo_Cad, &GridRemessa_Cad, &BoletoConf_Cad, &BancoGrid_Cad,
                     &AtualizarCheckGrid_Cad, &LikeGridTit_Cad, &LikeGridRemessa_Cad, &ArqRemessa_Cad,
                     &TabRemessa_Cad, &GridArqRemessa_Cad, &GridTitArquivo_Cad})
    if (c->Nome() == nome) return c;
  // Reached for unknown names and for names in a different case, such as "banco_cad", since
  // QString equality is case-sensitive.
  return nullptr;
}
