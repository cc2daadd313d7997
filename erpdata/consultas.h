/*
 * Builds every chain statement as one compile-time string by gluing together the adjacent string
 * literals that shared macros supply. L appends CR LF to a line, and each statement leaves its
 * last line without it, so no statement text ends in a line break. The título grids, the
 * remittance grids and the título builders share column lists and the same four inner joins.
 * REMESSA_ATIVA and PIX_DO_BOLETO add the remittance and PIX lookups, and several of the helper
 * macros are undefined at the end.
 */
#pragma once
// The statements of the dataset chains, named after their chains. Lines end
// in CR LF, as the ERP's own tools keep them; parameters are bound by
// position, in the order each chain declares them.

#define L(x) x "\r\n"

// Columns shared by the título grids; COD_CLIENTE and VALOR differ by chain.
#define GRID_TITULO_ATE_NS(COD_CLIENTE, VALOR)           \
  L("select tr.tar_id as ID,")                           \
  L("       " COD_CLIENTE " as COD_CLIENTE,")            \
  L("       tr.tar_titnumero as NUM_TITULO,")            \
  L("       tr.tar_titdtvencimento as DT_VENCIMENTO,")   \
  L("       " VALOR " as VALOR,")                        \
  L("       e.ent_nome as NOME,")                        \
  L("       e.ent_cnpjcpf as CPF_CNPJ,")                 \
  L("       ende.ente_end ENDERECO,")                    \
  L("       ende.ente_no as NUMERO,")                    \
  L("       ende.ente_compl as COMPLEMENTO,")            \
  L("       ende.ente_bai as BAIRRO,")                   \
  L("       c.cid_nome as CIDADE,")                      \
  L("       u.uf_apelido as UF,")                        \
  L("       e.ent_email as EMAIL,")                      \
  L("       ende.ente_cep as CEP,")                      \
  L("       tr.tar_titjurospercdia as VALOR_MORA,")      \
  L("       tr.tar_bxtitdescontovlr as VALOR_DESCONTO,") \
  L("       tr.tar_titmultavlr as VALOR_MULTA,")         \
  L("       tr.tar_bolnossono as NS,")
// Macro arguments must be string literals, since they join their neighbours by literal
// concatenation: COD_CLIENTE "e.ent_id" gives the line "       e.ent_id as COD_CLIENTE,".
// GRID_TITULO_ATE_NS ends on NS with a comma, so this variant closes the list with C and no comma,
// while the remittance variant goes on after C.
#define GRID_TITULO_COLUNAS(COD_CLIENTE, VALOR) \
  GRID_TITULO_ATE_NS(COD_CLIENTE, VALOR) L("       tr.tar_bol_check as C")
// The remittance grids add the account and the remittance state.
#define GRID_REMESSA_COLUNAS                                                    \
  GRID_TITULO_ATE_NS("e.ent_iduser", "Cast(tr.tar_titvlro as decimal(5,2))")   \
  L("       tr.tar_bol_check as C,")                                            \
  L("       tr.tar_bolcc as CONTA,")                                            \
  L("       tr.tar_bol_remesssa_gera as GERADO")

// All four joins are inner. A título whose client lacks an address, city or state row is left out,
// and a client with several address rows yields one row per address.
#define JUNCAO_TITULO                                                   \
  L("FROM fin_titar tr")                                                \
  L("inner join ent e on(e.ent_id = tr.tar_fkcli_id)")                  \
  L("inner join ent_end ende on(ende.ente_fkent_id = e.ent_id)")        \
  L("inner join cid c on(c.cid_id = ende.ente_fkcid_id)")               \
  L("inner join uf u on(u.uf_id = c.cid_fkuf_id)")

// No line end here: each use wraps it in L, so the next condition starts on its own line. A null
// tar_statustitaberto makes the comparison unknown and leaves the row out.
#define TITULO_ABERTO "WHERE e.ent_idclasse = 'CLI' and tr.tar_fkdoc_id = 13 and tr.tar_statustitaberto <> 'N'"

// PRIMEIRA follows "select " directly and must end in ", ", as "e.ent_id as ID, " does. EXTRA goes
// between CARTEIRA and COD_CEDENTE and must be whole L lines ending in a comma. The
// ent_iportadmbol row is reached through a child entity of the bank entity, by matching that
// child's ent_finnum to the agency number, so a bank yields one row per such child.
#define CONTA_COBRANCA_COLUNAS(PRIMEIRA, EXTRA)                 \
  L("select " PRIMEIRA "e.ent_nome as BANCO,")                  \
  L("       ip.entiab_fkage_num as AGENCIA,")                   \
  L("       ip.entiab_fkcc_num as CONTA,")                      \
  L("       ip.entiab_cart_num as CARTEIRA,")                   \
  EXTRA                                                         \
  L("       ip.entiab_cod_cedente as COD_CEDENTE,")             \
  L("       ip.entiab_convenio AS CONVENIO,")                   \
  L("       ip.entiab_trasmissao AS TRANSMISSAO")               \
  L("from ent e")                                               \
  L("inner join ent e1 on(e1.ent_fkent_id = e.ent_id)")         \
  L("inner join ent_iportadmbol ip on(ip.entiab_fkage_num = e1.ent_finnum)")

// No extra columns; :ID picks the bank entity and binds as the chain's first parameter.
inline constexpr const char* SQL_Banco_Cad =
    CONTA_COBRANCA_COLUNAS("", "")
    "where e1.ent_idclasse = 'AGE' and e.ent_id = :ID";

// Open títulos with no nosso número yet; both a null and an empty one count as missing.
inline constexpr const char* SQL_Titulo_Grid_Cad =
    GRID_TITULO_COLUNAS("e.ent_id", "Cast(tr.tar_titvlro as decimal(5,2))")
    JUNCAO_TITULO
    L(TITULO_ABERTO)
    "and ((tr.tar_bolnossono is null) or (tr.tar_bolnossono = ''))";

// The remittance not cancelled that holds the título, by its file name (or
// its id, for a row without one); null when none does.
#define REMESSA_ATIVA                                                                          \
  "(select coalesce(rem.rem_nome_arquivo, 'id ' || rem.rem_id) from fin_bol_remessa rem"       \
  " where rem.rem_id = tr.tar_fkbolremessa_id"                                                  \
  " and (rem.rem_status is null or rem.rem_status <> 'Cancelado'))"

// The PIX code a bank returned for the boleto the receivable carries now:
// one kept for an earlier nosso número stays out.
#define PIX_DO_BOLETO \
  L("left join FIN_BOLETOPIX pix on(pix.pix_fktar_id = tr.tar_id and pix.pix_nosso_num = tr.tar_bolnossono)")

// The fields a título is built from, and what decides whether it may have a
// boleto or go into a remittance: open or closed in the ERP, its stored
// nosso número and account, the active remittance that already holds it.
#define TITULO_CONSTRUCAO                                    \
  L("select tr.tar_id AS ID,")                               \
  L("       tr.tar_titnumero AS NUM_TITULO,")                \
  L("       tr.tar_titdtemissao AS DT_EMISSAO,")             \
  L("       tr.tar_titdtvencimento AS DT_VENCIMENTO,")       \
  L("       Cast(tr.tar_titvlro as numeric(15,2)) AS VALOR,") \
  L("       e.ent_nome AS NOME,")                            \
  L("       e.ent_cnpjcpf AS CPF_CNPJ,")                     \
  L("       ende.ente_end ENDERECO,")                        \
  L("       ende.ente_no AS NUMERO,")                        \
  L("       ende.ente_compl AS COMPLEMENTO,")                \
  L("       ende.ente_bai AS BAIRRO,")                       \
  L("       c.cid_nome AS CIDADE,")                          \
  L("       u.uf_apelido AS UF,")                            \
  L("       e.ent_email AS EMAIL,")                          \
  L("       ende.ente_cep AS CEP,")                          \
  L("       tr.tar_titjurospercdia AS VALOR_MORA,")          \
  L("       tr.tar_titmultaperc AS PERC_MULTA,")             \
  L("       tr.tar_titvlrdesconto AS VALOR_DESCONTO,")       \
  L("       tr.tar_titmultavlr AS VALOR_MULTA,")             \
  L("       tr.tar_titvlrabatimento AS VALOR_ABATIMENTO,")   \
  L("       tr.tar_bol_remesssa_gera AS REMGERADO,")         \
  L("       tr.tar_statustitaberto AS ABERTO,")              \
  L("       tr.tar_bolnossono AS NS,")                       \
  L("       tr.tar_bolcc AS CONTA,")                         \
  L("       " REMESSA_ATIVA " AS REMESSA_ATIVA,")             \
  L("       pix.pix_nosso_num AS PIX_NOSSO_NUM,")            \
  L("       pix.pix_emv AS PIX_EMV,")                        \
  L("       pix.pix_url AS PIX_URL,")                        \
  L("       pix.pix_txid AS PIX_TXID")                       \
  JUNCAO_TITULO                                              \
  PIX_DO_BOLETO

// Not limited to open títulos: ABERTO, NS, CONTA and REMESSA_ATIVA come back for the caller to
// judge. A null tar_bol_check fails the <> test and is left out. REMESSA_ATIVA is the file name,
// or "id " followed by the remittance id (e.g. "id 42") when the name is null; it is null when
// there is no remittance or only a cancelled one. The PIX columns are null when no code matches
// the current nosso número.
inline constexpr const char* SQL_Titulo_Cad =
    TITULO_CONSTRUCAO
    "WHERE e.ent_idclasse = 'CLI' and tr.tar_fkdoc_id = 13 and tr.tar_bol_check <> 'F'";

// One título by its id, ticked or not, for a second copy of its boleto.
inline constexpr const char* SQL_TituloEmitido =
    TITULO_CONSTRUCAO
    "WHERE e.ent_idclasse = 'CLI' and tr.tar_fkdoc_id = 13 and tr.tar_id = :ID";

// The || concatenation gives a null TELEFONE when either the area code or the number is null.
inline constexpr const char* SQL_Cedente_Cad =
    L("select e.ent_nome AS NOME,")
    L("       e.ent_cnpjcpf AS CNPJ,")
    L("       ende.ente_end AS LOGRADOURO,")
    L("       ende.ente_no AS NUMERO_RES,")
    L("       ende.ente_compl AS COMPLEMENTO,")
    L("       ende.ente_bai AS BAIRRO,")
    L("       cd.cid_nome as CIDADE,")
    L("       u.uf_apelido as UF,")
    L("       ende.ente_cep as CEP,")
    L("       ende.ente_tel1ddd||ende.ente_tel1 as TELEFONE")
    L("FROM ent e")
    L("inner join ent_end ende on(ende.ente_fkent_id = e.ent_id)")
    L("inner join cid cd on(cd.cid_id = ende.ente_fkcid_id)")
    L("inner join uf u on(u.uf_id = cd.cid_fkuf_id)")
    "where e.ent_idclasse = 'LIC'";

// Every account, with NOSSO_NUMERO placed between CARTEIRA and COD_CEDENTE through EXTRA.
inline constexpr const char* SQL_BancoRet_Cad =
    CONTA_COBRANCA_COLUNAS("", L("       ip.entiab_fknosso_num as NOSSO_NUMERO,"))
    "where e1.ent_idclasse = 'AGE'";

// Columns keep their table names, so the chain reads them upper-cased as RET_NOSSO_NUM and so on.
inline constexpr const char* SQL_BoletoRet_Cad =
    L("select RET_NOSSO_NUM,")
    L("       RET_VLR_DOC,")
    L("       RET_DT_VENC,")
    L("       RET_DT_PAG,")
    L("       RET_VLR_PAG,")
    L("       RET_MORA_JUROS,")
    L("       RET_DESCRICAO,")
    L("       RET_TARIFA,")
    L("       RET_TOT_PARC,")
    L("       RET_PARC,")
    L("       RET_ESPECIE,")
    L("       RET_DESCONTO,")
    L("       RET_PERC_MULTA,")
    L("       RET_CARTEIRA,")
    L("       RET_VLR_ABATIMENTO")
    L("from FIN_BOLETORET ret")
    "where ret.ret_nosso_num =:NS";

// The receivable row, column by column, found by nosso número among rows with tar_fkdoc_id 13. The
// unaliased names stay as the chain's field names.
inline constexpr const char* SQL_Titar_Cad =
    L("select TAR_ID, TAR_TITFATURA, TAR_TITNUMERO, TAR_FKLOJA_ID, TAR_FKCLI_ID, TAR_FKVEN_ID,")
    L("       TAR_FKDOC_ID, TAR_FKPOR_ID, TAR_FKCCU_ID, TAR_TITDTEMISSAO, TAR_TITDTVENCIMENTO,")
    L("       TAR_TITDTVENC, TAR_TITDTCOMPETENCIA, TAR_TITVLRO, TAR_TITVLRM, TAR_TITMULTAPERC,")
    L("       TAR_TITMULTAVLR, TAR_TITMULTACAR, TAR_TITJUROSPERCDIA, TAR_TITJUROSVLRDIA,")
    L("       TAR_TITJUROSCAR, TAR_TITJUROSPERC_FACTORY, TAR_TITOBS, TAR_FINMODE,")
    L("       TAR_STATUSTITABERTO, TAR_STATUSEXEC, TAR_BXFKTARBX_ID, TAR_BXTITDT, TAR_BXTITVLR,")
    L("       TAR_BXTITMULTAVLR, TAR_BXTITJUROSVLR, TAR_BXTITDESCONTOVLR, TAR_BOLCC,")
    L("       TAR_BOLNOSSONO, TAR_BOLCARTNO")
    L("from FIN_TITAR a")
    "where a.tar_fkdoc_id = 13 and a.tar_bolnossono = :NOSSONUM";

// Settlement rows found by nosso número alone, with no condition on TARBX_FKDOC_ID.
inline constexpr const char* SQL_BaixaTitulo_Cad =
    L("select TARBX_FKTAR_ID, TARBX_TITFATURA, TARBX_TITNUMERO, TARBX_FKUSER_ID, TARBX_FKLOJA_ID,")
    L("       TARBX_FKCLI_ID, TARBX_FKVEN_ID, TARBX_FKDOC_ID, TARBX_FKPOR_ID, TARBX_FKPOR_IDANTERIOR,")
    L("       TARBX_FKCCU_ID, TARBX_TITDTEMISSAO, TARBX_TITDTVENCIMENTO, TARBX_TITDTVENC,")
    L("       TARBX_TITDTCOMPETENCIA, TARBX_TITVLRO, TARBX_TITVLRM, TARBX_TITMULTAPERC,")
    L("       TARBX_TITMULTAVLR, TARBX_TITMULTACAR, TARBX_TITJUROSPERCDIA, TARBX_TITJUROSVLRDIA,")
    L("       TARBX_TITJUROSCAR, TARBX_BXFKCXA_ID, TARBX_BXFKTBX_ID, TARBX_BXTITDT, TARBX_BXTITVLRP,")
    L("       TARBX_BXTITVLR, TARBX_BXTITVLRC, TARBX_BXTITVLRMJ, TARBX_BXTITVLRMJ01,")
    L("       TARBX_BXTITVLRMJ02, TARBX_BXTITMULTAJUROSVLR, TARBX_BXTITMULTAVLR,")
    L("       TARBX_BXTITJUROSVLR, TARBX_BXTITDESCONTOVLR, TARBX_BXTITOBS, TARBX_CALCBXTITVLR,")
    L("       TARBX_TAXA_COBRANCA_BOL, TARBX_NOSSO_NUMERO, TARBX_TITVLRABATIMENTO")
    L("from FIN_TITAR_BX")
    "where tarbx_nosso_numero = :NOSSONUM";

// Títulos of one account that already have a nosso número, in one remittance state. CONTA binds
// first and STATUS second, by position.
inline constexpr const char* SQL_GridRemessa_Cad =
    GRID_REMESSA_COLUNAS
    JUNCAO_TITULO
    L(TITULO_ABERTO)
    L("and ((tr.tar_bolnossono is not null) and (tr.tar_bolnossono <> '')) and tr.tar_bolcc =:CONTA")
    "and tr.tar_bol_remesssa_gera =:STATUS";

// No where clause: every configuration row comes back.
inline constexpr const char* SQL_BoletoConf_Cad =
    L("select BOL_ID, BOL_BANCO, BOL_PATH_REMESSA, BOL_PATH_RETORNO, BOL_PATH_LOGOTIPO,")
    L("       BOL_PATH_GERARPDF, BOL_MENSAGEM, BOL_DIAS_PROTESTO, BOL_ESPECIE, BOL_MOEDA,")
    L("       BOL_ACEITE, BOL_CARTEIRA, BOL_LOCAL_PAGTO, BOL_INSTRUCAO_1, BOL_INSTRUCAO_2,")
    L("       BOL_CONT_REMESSA")
    "from FIN_BOLETOCONF";

// PRIMEIRA puts ID before BANCO, giving "select e.ent_id as ID, e.ent_nome as BANCO,".
inline constexpr const char* SQL_BancoGrid_Cad =
    CONTA_COBRANCA_COLUNAS("e.ent_id as ID, ", "")
    "where e1.ent_idclasse = 'AGE'";

// One receivable by id, with its boleto fields unaliased so the chain names them TAR_BOL_CHECK and
// so on, plus the computed REMESSA_ATIVA.
inline constexpr const char* SQL_AtualizarCheckGrid_Cad =
    L("select tr.tar_id,")
    L("       tr.tar_bolcc,")
    L("       tr.tar_bolnossono,")
    L("       tr.tar_bolcodcedente,")
    L("       tr.tar_bolcartno,")
    L("       tr.tar_bol_check,")
    L("       tr.tar_bol_remesssa_gera,")
    L("       tr.tar_fkbolremessa_id,")
    L("       tr.tar_statustitaberto,")
    L("       " REMESSA_ATIVA " as REMESSA_ATIVA")
    L("FROM fin_titar tr")
    "WHERE tr.tar_id = :ID";

// Names the same constant as SQL_Titulo_Grid_Cad, so any change there changes both chains.
inline constexpr const char* SQL_LikeGridTit_Cad = SQL_Titulo_Grid_Cad;

// The same as SQL_GridRemessa_Cad without the state condition: every remittance state of the
// account, with CONTA as its only parameter.
inline constexpr const char* SQL_LikeGridRemessa_Cad =
    GRID_REMESSA_COLUNAS
    JUNCAO_TITULO
    L(TITULO_ABERTO)
    "and ((tr.tar_bolnossono is not null) and (tr.tar_bolnossono <> '')) and tr.tar_bolcc =:CONTA";

// One remittance by id, whatever its status, cancelled ones included.
inline constexpr const char* SQL_ArqRemessa_Cad =
    L("select rem.rem_cam_arquivo,")
    L("       rem.rem_nome_arquivo,")
    L("       rem.rem_status,")
    L("       rem.rem_conta")
    L("from fin_bol_remessa rem")
    "where rem.rem_id =:ID";

// Found by file name with any status; a name shared by several remittances returns each of them.
inline constexpr const char* SQL_TabRemessa_Cad =
    L("select rem.rem_id as ID,")
    L("       rem.rem_cam_arquivo as CAMINHO,")
    L("       rem.rem_nome_arquivo as NOME_ARQUIVO,")
    L("       rem.rem_status as STATUS")
    L("from fin_bol_remessa rem")
    "where rem.rem_nome_arquivo =:ARQUIVO";

// A null status counts as active, as in REMESSA_ATIVA; only the text 'Cancelado' excludes a row.
inline constexpr const char* SQL_GridArqRemessa_Cad =
    L("select rem.rem_id as ID,")
    L("       rem.rem_dtcad as DATA,")
    L("       rem.rem_dthr as HORA,")
    L("       rem.rem_cam_arquivo as CAMINHO,")
    L("       rem.rem_nome_arquivo as NOME_ARQUIVO,")
    L("       rem.rem_status as STATUS,")
    L("       rem.rem_conta as CONTA")
    L("from fin_bol_remessa rem")
    L("where (rem.rem_status is null or rem.rem_status <> 'Cancelado')")
    "and rem.rem_conta =:CONTA";

// Open títulos with a nosso número in one remittance, chosen by its id; here VALOR is cast to
// numeric(15,2).
inline constexpr const char* SQL_GridTitArquivo_Cad =
    GRID_TITULO_COLUNAS("e.ent_id", "Cast(tr.tar_titvlro as numeric(15,2))")
    JUNCAO_TITULO
    L(TITULO_ABERTO)
    "and ((tr.tar_bolnossono is not null) and (tr.tar_bolnossono <> '')) and tr.tar_fkbolremessa_id =:FKARQUIVO";

// The program's own table of the PIX codes banks return (FIN_BOLETOPIX).
// A real ERP database may lack it: the program creates it on first use.
inline constexpr const char* SQL_BoletoPix_Existe =
    "select count(*) from rdb$relations where rdb$relation_name = 'FIN_BOLETOPIX'";

// The key pairs the receivable id with the nosso número, so each boleto a título had keeps its own
// code. PIX_DO_BOLETO then shows only the current one, and SQL_BoletoPix_Guardar's matching clause
// overwrites by the same pair. The EMV text is required, while the URL and txid may be null, as in
// TQrCodePix.
inline constexpr const char* SQL_BoletoPix_Criar =
    L("CREATE TABLE FIN_BOLETOPIX (")
    L("  PIX_FKTAR_ID   INTEGER NOT NULL,")
    L("  PIX_NOSSO_NUM  VARCHAR(20) NOT NULL,")
    L("  PIX_EMV        VARCHAR(1024) NOT NULL,")
    L("  PIX_URL        VARCHAR(512),")
    L("  PIX_TXID       VARCHAR(100),")
    L("  PIX_DTHR       TIMESTAMP NOT NULL,")
    L("  PIX_ARQUIVO    VARCHAR(255),")
    L("  CONSTRAINT pk_fin_boletopix PRIMARY KEY (PIX_FKTAR_ID, PIX_NOSSO_NUM)")
    ")";

// The newest code received replaces the one kept for that boleto.
inline constexpr const char* SQL_BoletoPix_Guardar =
    L("update or insert into FIN_BOLETOPIX")
    L("  (PIX_FKTAR_ID, PIX_NOSSO_NUM, PIX_EMV, PIX_URL, PIX_TXID, PIX_DTHR, PIX_ARQUIVO)")
    L("values (:FKTAR, :NOSSONUM, :EMV, :URL, :TXID, :DTHR, :ARQUIVO)")
    "matching (PIX_FKTAR_ID, PIX_NOSSO_NUM)";

#undef PIX_DO_BOLETO
#undef REMESSA_ATIVA
#undef TITULO_CONSTRUCAO
#undef L
