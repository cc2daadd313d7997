/*
  Demonstration data for the ERP tables of schema.sql.

  Deterministic: every value follows from the row number, so two runs give
  the same database and tests may rely on the ids and counts below.

  Ids:
    uf 1-10, cid 1-12
    ent 1          the company ('LIC')
    ent 10-16      banks ('BAN'); 16 is a second registration of Banco do
                   Brasil whose agency number lacks its digit
    ent 17         a second registration of Caixa ('BAN'), for its older
                   collection system SICOB (any carteira but SR and RG)
    ent 20-26      agencies ('AGE'), one per bank
    ent 27         the agency of bank 17
    ent 50-53      suppliers ('FOR')
    ent 1001-1300  clients ('CLI'); ent_iduser = 70000 + n, null every 50th
    fin_bol_remessa 1-4, fin_titar 1-475 (its blocks are described above the receivables block)

  Banco do Brasil with a 7-digit convênio prints the nosso número as the
  convênio followed by the título id zero-filled to 10 digits; the stored
  boletos below use that form so that returns can be matched against them.
*/

INSERT INTO uf (uf_id, uf_apelido) VALUES (1, 'SP');
INSERT INTO uf (uf_id, uf_apelido) VALUES (2, 'GO');
INSERT INTO uf (uf_id, uf_apelido) VALUES (3, 'DF');
INSERT INTO uf (uf_id, uf_apelido) VALUES (4, 'SC');
INSERT INTO uf (uf_id, uf_apelido) VALUES (5, 'PA');
INSERT INTO uf (uf_id, uf_apelido) VALUES (6, 'AL');
INSERT INTO uf (uf_id, uf_apelido) VALUES (7, 'MG');
INSERT INTO uf (uf_id, uf_apelido) VALUES (8, 'RJ');
INSERT INTO uf (uf_id, uf_apelido) VALUES (9, 'PR');
INSERT INTO uf (uf_id, uf_apelido) VALUES (10, 'BA');

/* The order of the cities matters: the client loop indexes its CEP, DDD and
   bairro lists by cid_id - 1. */
INSERT INTO cid (cid_id, cid_nome, cid_fkuf_id) VALUES (1, 'São Paulo', 1);
INSERT INTO cid (cid_id, cid_nome, cid_fkuf_id) VALUES (2, 'Ribeirão Preto', 1);
INSERT INTO cid (cid_id, cid_nome, cid_fkuf_id) VALUES (3, 'Goiânia', 2);
INSERT INTO cid (cid_id, cid_nome, cid_fkuf_id) VALUES (4, 'Anápolis', 2);
INSERT INTO cid (cid_id, cid_nome, cid_fkuf_id) VALUES (5, 'Brasília', 3);
INSERT INTO cid (cid_id, cid_nome, cid_fkuf_id) VALUES (6, 'Florianópolis', 4);
INSERT INTO cid (cid_id, cid_nome, cid_fkuf_id) VALUES (7, 'Belém', 5);
INSERT INTO cid (cid_id, cid_nome, cid_fkuf_id) VALUES (8, 'Maceió', 6);
INSERT INTO cid (cid_id, cid_nome, cid_fkuf_id) VALUES (9, 'Belo Horizonte', 7);
INSERT INTO cid (cid_id, cid_nome, cid_fkuf_id) VALUES (10, 'Niterói', 8);
INSERT INTO cid (cid_id, cid_nome, cid_fkuf_id) VALUES (11, 'São José dos Pinhais', 9);
INSERT INTO cid (cid_id, cid_nome, cid_fkuf_id) VALUES (12, 'Vitória da Conquista', 10);

/* The company that runs the ERP: the beneficiary of every boleto. */
INSERT INTO ent (ent_id, ent_nome, ent_cnpjcpf, ent_email, ent_idclasse)
  VALUES (1, 'Velbor Indústria e Comércio Ltda', '07412553000109',
          'financeiro@velbor.com.br', 'LIC');
INSERT INTO ent_end (ente_fkent_id, ente_end, ente_no, ente_compl, ente_bai,
                     ente_cep, ente_fkcid_id, ente_tel1ddd, ente_tel1)
  VALUES (1, 'Avenida República do Líbano', '1450', 'Sala 1204', 'Setor Oeste',
          '74115030', 3, '062', '32415678');

/* Banks: ent_nome is the name the program matches to choose the bank rules. */
INSERT INTO ent (ent_id, ent_nome, ent_idclasse) VALUES (10, 'BANCO DO BRASIL S.A.', 'BAN');
INSERT INTO ent (ent_id, ent_nome, ent_idclasse) VALUES (11, 'CAIXA ECONÔMICA FEDERAL', 'BAN');
INSERT INTO ent (ent_id, ent_nome, ent_idclasse) VALUES (12, 'BANCO ITAÚ S.A.', 'BAN');
INSERT INTO ent (ent_id, ent_nome, ent_idclasse) VALUES (13, 'BANCO BRADESCO S.A.', 'BAN');
INSERT INTO ent (ent_id, ent_nome, ent_idclasse) VALUES (14, 'BANCO SANTANDER S.A.', 'BAN');
INSERT INTO ent (ent_id, ent_nome, ent_idclasse) VALUES (15, 'HSBC BANK BRASIL S.A. - BANCO MÚLTIPLO', 'BAN');
/* A second registration of the same bank, kept apart from entity 10 so that
   choosing entity 10 always yields its one well-formed account. */
INSERT INTO ent (ent_id, ent_nome, ent_idclasse) VALUES (16, 'BANCO DO BRASIL S.A.', 'BAN');
/* Caixa again: its SICOB account, told apart from entity 11's SIGCB one by
   the carteira. */
INSERT INTO ent (ent_id, ent_nome, ent_idclasse) VALUES (17, 'CAIXA ECONÔMICA FEDERAL', 'BAN');

/* Agencies: ent_finnum is the agency number as the collection accounts name it. */
INSERT INTO ent (ent_id, ent_nome, ent_idclasse, ent_fkent_id, ent_finnum)
  VALUES (20, 'Agência Goiânia Centro', 'AGE', 10, '1606-3');
INSERT INTO ent (ent_id, ent_nome, ent_idclasse, ent_fkent_id, ent_finnum)
  VALUES (21, 'Agência Setor Bueno', 'AGE', 11, '0432-7');
INSERT INTO ent (ent_id, ent_nome, ent_idclasse, ent_fkent_id, ent_finnum)
  VALUES (22, 'Agência Praça da Sé', 'AGE', 12, '0057-8');
INSERT INTO ent (ent_id, ent_nome, ent_idclasse, ent_fkent_id, ent_finnum)
  VALUES (23, 'Agência Anápolis', 'AGE', 13, '1172-0');
INSERT INTO ent (ent_id, ent_nome, ent_idclasse, ent_fkent_id, ent_finnum)
  VALUES (24, 'Agência Paulista', 'AGE', 14, '3327-2');
INSERT INTO ent (ent_id, ent_nome, ent_idclasse, ent_fkent_id, ent_finnum)
  VALUES (25, 'Agência Curitiba', 'AGE', 15, '0207-5');
INSERT INTO ent (ent_id, ent_nome, ent_idclasse, ent_fkent_id, ent_finnum)
  VALUES (26, 'Agência Brasília Asa Sul', 'AGE', 16, '2345');
INSERT INTO ent (ent_id, ent_nome, ent_idclasse, ent_fkent_id, ent_finnum)
  VALUES (27, 'Agência Campinas', 'AGE', 17, '2015-8');

/* Collection accounts, one per agency. The last one has an agency number
   without "-" and digit, as some ERP registers do. */
INSERT INTO ent_iportadmbol (entiab_fkage_num, entiab_fkcc_num, entiab_cart_num,
    entiab_cod_cedente, entiab_convenio, entiab_trasmissao, entiab_fknosso_num)
  VALUES ('1606-3', '6809350-1', '17', '6809350', '1234567', NULL, '0000000001');
INSERT INTO ent_iportadmbol (entiab_fkage_num, entiab_fkcc_num, entiab_cart_num,
    entiab_cod_cedente, entiab_convenio, entiab_trasmissao, entiab_fknosso_num)
  VALUES ('0432-7', '98765-4', 'RG', '123456', '654321', NULL, '0000000001');
INSERT INTO ent_iportadmbol (entiab_fkage_num, entiab_fkcc_num, entiab_cart_num,
    entiab_cod_cedente, entiab_convenio, entiab_trasmissao, entiab_fknosso_num)
  VALUES ('0057-8', '12345-6', '109', '12345', '12345', NULL, '00000001');
INSERT INTO ent_iportadmbol (entiab_fkage_num, entiab_fkcc_num, entiab_cart_num,
    entiab_cod_cedente, entiab_convenio, entiab_trasmissao, entiab_fknosso_num)
  VALUES ('1172-0', '0403005-2', '09', '4030052', '4030052', NULL, '00000000001');
INSERT INTO ent_iportadmbol (entiab_fkage_num, entiab_fkcc_num, entiab_cart_num,
    entiab_cod_cedente, entiab_convenio, entiab_trasmissao, entiab_fknosso_num)
  VALUES ('3327-2', '13000123-4', '101', '1234567', '1234567', '332712345678', '0000001');
INSERT INTO ent_iportadmbol (entiab_fkage_num, entiab_fkcc_num, entiab_cart_num,
    entiab_cod_cedente, entiab_convenio, entiab_trasmissao, entiab_fknosso_num)
  VALUES ('0207-5', '12345-67', 'CSB', '1234567', '7654321', NULL, '00001');
/* SICOB, carteira CR (registered, printed by the company): the beneficiary
   code is the operation 870 followed by the account zero-filled to 8 digits. */
INSERT INTO ent_iportadmbol (entiab_fkage_num, entiab_fkcc_num, entiab_cart_num,
    entiab_cod_cedente, entiab_convenio, entiab_trasmissao, entiab_fknosso_num)
  VALUES ('2015-8', '24680-3', 'CR', '87000024680', '246803', NULL, '0000000001');
INSERT INTO ent_iportadmbol (entiab_fkage_num, entiab_fkcc_num, entiab_cart_num,
    entiab_cod_cedente, entiab_convenio, entiab_trasmissao, entiab_fknosso_num)
  VALUES ('2345', '45678-9', '17', '456789', '7654321', NULL, '0000000001');

/* The account key (tar_bolcc, rem_conta) is written as the program writes
   it: the account zero-filled to ten digits, then its digit.

   Remittances already sent from the first Banco do Brasil account; number 4
   comes from an ERP version that left the status empty. */
INSERT INTO fin_bol_remessa (rem_id, rem_dtcad, rem_dthr, rem_cam_arquivo,
    rem_nome_arquivo, rem_status, rem_conta)
  VALUES (1, '2026-12-12', '2026-12-12 09:15:00',
          'Arquivos Boleto\Arquivo de remessa\BANCO DO BRASIL S.A.\cb121201.rem',
          'cb121201.rem', 'Ativo', '00068093501');
INSERT INTO fin_bol_remessa (rem_id, rem_dtcad, rem_dthr, rem_cam_arquivo,
    rem_nome_arquivo, rem_status, rem_conta)
  VALUES (2, '2026-12-12', '2026-12-12 14:40:00',
          'Arquivos Boleto\Arquivo de remessa\BANCO DO BRASIL S.A.\cb121202.rem',
          'cb121202.rem', 'Ativo', '00068093501');
INSERT INTO fin_bol_remessa (rem_id, rem_dtcad, rem_dthr, rem_cam_arquivo,
    rem_nome_arquivo, rem_status, rem_conta)
  VALUES (3, '2026-12-11', '2026-12-11 10:05:00',
          'Arquivos Boleto\Arquivo de remessa\BANCO DO BRASIL S.A.\cb111201.rem',
          'cb111201.rem', 'Cancelado', '00068093501');
INSERT INTO fin_bol_remessa (rem_id, rem_dtcad, rem_dthr, rem_cam_arquivo,
    rem_nome_arquivo, rem_status, rem_conta)
  VALUES (4, '2026-12-10', '2026-12-10 16:20:00',
          'Arquivos Boleto\Arquivo de remessa\BANCO DO BRASIL S.A.\cb101201.rem',
          'cb101201.rem', NULL, '00000456789');

SET TERM ^ ;

/* Suppliers and clients with their addresses. */
EXECUTE BLOCK AS
  /* k-th item (from 0) of a list separated by "|" */
  DECLARE FUNCTION item(lista VARCHAR(2000), k INTEGER) RETURNS VARCHAR(100)
  AS
    DECLARE p INTEGER = 1;
    DECLARE q INTEGER;
    DECLARE i INTEGER = 0;
  BEGIN
    WHILE (i < k) DO
    BEGIN
      p = POSITION('|', lista, p) + 1;
      i = i + 1;
    END
    q = POSITION('|', lista, p);
    IF (q = 0) THEN q = CHAR_LENGTH(lista) + 1;
    RETURN SUBSTRING(lista FROM p FOR q - p);
  END

  /* Modulo 11 check digit of CPF and CNPJ: weights 2, 3, ... from the right,
     back to 2 after peso_max (11 for CPF, so never; 9 for CNPJ). Applied
     twice, to the base and then to the base with its first digit. */
  DECLARE FUNCTION dv11(s VARCHAR(20), peso_max INTEGER) RETURNS CHAR(1)
  AS
    DECLARE i INTEGER;
    DECLARE peso INTEGER = 2;
    DECLARE soma INTEGER = 0;
  BEGIN
    i = CHAR_LENGTH(s);
    WHILE (i > 0) DO
    BEGIN
      soma = soma + CAST(SUBSTRING(s FROM i FOR 1) AS INTEGER) * peso;
      peso = peso + 1;
      IF (peso > peso_max) THEN peso = 2;
      i = i - 1;
    END
    IF (MOD(soma, 11) < 2) THEN RETURN '0';
    RETURN CAST(11 - MOD(soma, 11) AS CHAR(1));
  END

  /* e-mail addresses carry no accents */
  DECLARE FUNCTION sem_acento(s VARCHAR(100)) RETURNS VARCHAR(100)
  AS
  BEGIN
    s = LOWER(s);
    s = REPLACE(REPLACE(REPLACE(REPLACE(s, 'á', 'a'), 'à', 'a'), 'â', 'a'), 'ã', 'a');
    s = REPLACE(REPLACE(s, 'é', 'e'), 'ê', 'e');
    s = REPLACE(s, 'í', 'i');
    s = REPLACE(REPLACE(REPLACE(s, 'ó', 'o'), 'ô', 'o'), 'õ', 'o');
    s = REPLACE(REPLACE(s, 'ú', 'u'), 'ü', 'u');
    s = REPLACE(s, 'ç', 'c');
    RETURN REPLACE(s, ' ', '');
  END

  DECLARE nomes VARCHAR(2000) = 'João|Maria da Conceição|José|Antônio|Ana|Francisco|Luíza|Sebastião|Márcia|Fábio|Cláudia|Vinícius|Inês|Raimundo|Lúcia|Caetano|Débora|Otávio|Patrícia|Gonçalo';
  DECLARE sobrenomes VARCHAR(2000) = 'Gonçalves|Araújo|Simões|Magalhães|Brandão|Guimarães|Assunção|Lourenço|Conceição|Ribeiro|Gusmão|Falcão|Peixoto|Câmara|Nóbrega|Sá|Antunes|Castro|Monteiro|Tavares';
  DECLARE ramos VARCHAR(2000) = 'Mercearia|Padaria|Farmácia|Açougue|Distribuidora|Livraria|Ótica|Papelaria';
  DECLARE fantasias VARCHAR(2000) = 'São João|Ribeirão|Conceição|Bom Jesus|Três Irmãos|Boa Esperança|Santa Luzia|Pé de Serra|Estrela|União';
  DECLARE sufixos VARCHAR(2000) = 'Ltda|ME|EIRELI';
  DECLARE ruas VARCHAR(2000) = 'Rua São Bento|Avenida Goiás|Rua da Conceição|Travessa Ribeirão|Avenida Paulista|Rua das Acácias|Alameda Santos|Rua Pará|Avenida Atlântica|Rua Marechal Deodoro|Rua Tiradentes|Avenida Brasil|Rua Dom Pedro II|Rua Floriano Peixoto|Rua Sete de Setembro';
  /* three bairros per city, in cid_id order */
  DECLARE bairros VARCHAR(2000) = 'Bela Vista|Vila Mariana|Mooca|Centro|Jardim Irajá|Campos Elíseos|Setor Bueno|Setor Oeste|Jardim Goiás|Jundiaí|Vila Góis|Centro|Asa Sul|Asa Norte|Sudoeste|Trindade|Córrego Grande|Centro|Umarizal|Nazaré|Batista Campos|Pajuçara|Ponta Verde|Jatiúca|Savassi|Funcionários|Lourdes|Icaraí|São Francisco|Ingá|Centro|Afonso Pena|São Pedro|Candeias|Recreio|Brasil';
  DECLARE ceps VARCHAR(2000) = '01310000|14010000|74110000|75020000|70390000|88036000|66055000|57030000|30130000|24220000|83005000|45020000';
  DECLARE ddds VARCHAR(2000) = '011|016|062|062|061|048|091|082|031|021|041|077';

  DECLARE n INTEGER;
  DECLARE c INTEGER;
  DECLARE s1 INTEGER;
  DECLARE s2 INTEGER;
  DECLARE id INTEGER;
  DECLARE nome VARCHAR(100);
  DECLARE doc VARCHAR(14);
  DECLARE email VARCHAR(50);
  DECLARE numero VARCHAR(5);
  DECLARE compl VARCHAR(50);
  DECLARE cep VARCHAR(8);
BEGIN
  /* Suppliers: they also hold receivables, which the program must ignore. */
  n = 1;
  WHILE (n <= 4) DO
  BEGIN
    id = 49 + n;
    c = MOD(n * 5, 12);
    nome = 'Fornecedora ' || item(fantasias, n * 2) || ' de Papéis Ltda';
    doc = LPAD(CAST(MOD(n * 3571 + 20304050, 100000000) AS VARCHAR(8)), 8, '0') || '0001';
    doc = doc || dv11(doc, 9);
    doc = doc || dv11(doc, 9);
    INSERT INTO ent (ent_id, ent_nome, ent_cnpjcpf, ent_email, ent_idclasse)
      VALUES (:id, :nome, :doc, 'compras' || :n || '@fornecedor.com.br', 'FOR');
    INSERT INTO ent_end (ente_fkent_id, ente_end, ente_no, ente_bai, ente_cep,
                         ente_fkcid_id, ente_tel1ddd, ente_tel1)
      VALUES (:id, 'Rodovia dos Bandeirantes', CAST(100 * :n AS VARCHAR(5)),
              'Distrito Industrial', item(:ceps, :c), :c + 1, item(:ddds, :c),
              '3' || LPAD(CAST(1000000 + :n * 4321 AS VARCHAR(7)), 7, '0'));
    n = n + 1;
  END

  /* Clients: every fifth one is a company with a CNPJ, the others are people
     with a CPF. */
  n = 1;
  WHILE (n <= 300) DO
  BEGIN
    id = 1000 + n;
    c = MOD(n * 7, 12);
    IF (MOD(n, 5) = 0) THEN
    BEGIN
      nome = item(ramos, MOD(n / 5, 8)) || ' ' || item(fantasias, MOD(n / 5 * 3 + n / 40, 10))
             || ' ' || item(sufixos, MOD(n, 3));
      doc = LPAD(CAST(MOD(n * 102953 + 10000000, 100000000) AS VARCHAR(8)), 8, '0') || '0001';
      doc = doc || dv11(doc, 9);
      doc = doc || dv11(doc, 9);
      email = 'financeiro' || n || '@' || sem_acento(item(fantasias, MOD(n / 5 * 3 + n / 40, 10))) || '.com.br';
    END
    ELSE
    BEGIN
      /* the three picks run at different paces so that names rarely repeat */
      s1 = MOD(n / 20 * 7 + n * 3, 20);
      s2 = MOD(n * 7 + n / 20 + 5, 20);
      IF (s2 = s1) THEN s2 = MOD(s2 + 1, 20);
      nome = item(nomes, MOD(n, 20)) || ' ' || item(sobrenomes, s1)
             || ' ' || item(sobrenomes, s2);
      doc = LPAD(CAST(MOD(n * 104729 + 12345678, 1000000000) AS VARCHAR(9)), 9, '0');
      doc = doc || dv11(doc, 11);
      doc = doc || dv11(doc, 11);
      email = sem_acento(item(nomes, MOD(n, 20))) || '.'
              || sem_acento(item(sobrenomes, s1)) || n || '@exemplo.com.br';
    END
    IF (MOD(n, 7) = 0) THEN email = NULL;
    INSERT INTO ent (ent_id, ent_nome, ent_cnpjcpf, ent_email, ent_idclasse, ent_iduser)
      VALUES (:id, SUBSTRING(:nome FROM 1 FOR 40), :doc, :email, 'CLI',
              IIF(MOD(:n, 50) = 0, NULL, 70000 + :n));

    numero = IIF(MOD(n, 17) = 0, 'S/N', CAST(MOD(n * 13, 1999) + 1 AS VARCHAR(5)));
    compl = CASE
              WHEN MOD(n, 4) = 0 THEN 'Apto ' || ((MOD(n, 20) + 1) * 10 + 1)
              WHEN MOD(n, 9) = 0 THEN 'Sala ' || (MOD(n, 30) + 1)
              WHEN MOD(n, 11) = 0 THEN 'Fundos'
              ELSE NULL
            END;
    cep = LPAD(CAST(CAST(item(ceps, c) AS INTEGER) + MOD(n * 37, 900) * 10 AS VARCHAR(8)), 8, '0');
    INSERT INTO ent_end (ente_fkent_id, ente_end, ente_no, ente_compl, ente_bai,
                         ente_cep, ente_fkcid_id, ente_tel1ddd, ente_tel1)
      VALUES (:id, item(:ruas, MOD(:n * 3, 15)), :numero, :compl,
              item(:bairros, :c * 3 + MOD(:n, 3)), :cep, :c + 1, item(:ddds, :c),
              '9' || LPAD(CAST(MOD(:n * 7321, 100000000) AS VARCHAR(8)), 8, '0'));
    n = n + 1;
  END
END^

/*
  Receivables. Blocks of tar_id:
    1-300    clients, document 13, open, no boleto (nosso número null, or
             empty text every tenth)
    301-360  clients, document 13, open, Banco do Brasil boleto, no remittance
    361-400  the same, in remittance 1
    401-420  the same, in remittance 2
    421-425  clients, boleto on the account without agency digit
             (424 and 425 in remittance 4)
    426-455  clients, document 13, closed; 441-455 with boleto,
             448-455 of those in remittance 1
    456-465  clients, other document types, in all states
    466-475  suppliers, document 13, in all states
  Ticked, all of them open: 3, 7 and 150 (shown on "TÍTULOS"), 305 and 333
  (boleto, no remittance), 410 (already in remittance 2: a generation names
  it and leaves it out), plus 457 (other document) and 467 (supplier).
*/
EXECUTE BLOCK AS
  DECLARE i INTEGER;
  DECLARE cli INTEGER;
  DECLARE doc INTEGER;
  DECLARE venc DATE;
  DECLARE emissao DATE;
  DECLARE valor NUMERIC(18,4);
  DECLARE mora NUMERIC(18,4);
  DECLARE multa_perc NUMERIC(18,4);
  DECLARE multa NUMERIC(18,4);
  DECLARE desconto NUMERIC(18,4);
  DECLARE abatimento NUMERIC(18,4);
  DECLARE aberto CHAR(1);
  DECLARE conta VARCHAR(20);
  DECLARE convenio VARCHAR(7);
  DECLARE cedente VARCHAR(20);
  DECLARE nosso VARCHAR(20);
  DECLARE remessa INTEGER;
  DECLARE gera CHAR(1);
  DECLARE marca CHAR(1);
  DECLARE fatura VARCHAR(7);
BEGIN
  i = 1;
  WHILE (i <= 475) DO
  BEGIN
    /* receivable -> entity */
    IF (i <= 465) THEN
      cli = 1001 + MOD((i - 1) * 37, 300);
    ELSE
      cli = 50 + MOD(i, 4);
    doc = 13;
    IF (i BETWEEN 456 AND 465) THEN
      doc = CASE MOD(i, 3) WHEN 0 THEN 1 WHEN 1 THEN 7 ELSE 21 END;
    aberto = IIF(i BETWEEN 426 AND 455, 'N', 'S');

    /* state: account, nosso número, remittance */
    conta = NULL;
    nosso = NULL;
    remessa = NULL;
    gera = 'N';
    IF ((i BETWEEN 301 AND 420) OR (i BETWEEN 441 AND 455)
        OR (i BETWEEN 461 AND 465) OR (i BETWEEN 470 AND 475)) THEN
    BEGIN
      conta = '00068093501';
      convenio = '1234567';
      cedente = '6809350';
    END
    IF (i BETWEEN 421 AND 425) THEN
    BEGIN
      conta = '00000456789';
      convenio = '7654321';
      cedente = '456789';
    END
    IF (conta IS NOT NULL) THEN
      nosso = convenio || LPAD(CAST(i AS VARCHAR(10)), 10, '0');
    ELSE IF (MOD(i, 10) = 0) THEN
      nosso = '';

    IF (i BETWEEN 361 AND 400 OR i BETWEEN 448 AND 455
        OR i BETWEEN 464 AND 465 OR i BETWEEN 473 AND 475) THEN
      remessa = 1;
    ELSE IF (i BETWEEN 401 AND 420) THEN
      remessa = 2;
    ELSE IF (i BETWEEN 424 AND 425) THEN
      remessa = 4;
    IF (remessa IS NOT NULL) THEN gera = 'S';

    marca = IIF(i IN (3, 7, 150, 305, 333, 410, 457, 467), 'T', 'F');

    /* dates from December 2026 through December 2027, amounts with cents */
    venc = DATEADD(MOD(i * 53, 395) DAY TO DATE '2026-12-01');
    emissao = DATEADD(-(30 + MOD(i, 30)) DAY TO venc);
    valor = CAST(5000 + MOD(i * 7919, 250000) AS NUMERIC(18,4)) / 100;
    mora = IIF(MOD(i, 3) = 0, 0, CAST(valor * 0.0003 AS NUMERIC(18,2)));
    multa_perc = IIF(MOD(i, 4) = 0, 0, 2);
    multa = CAST(valor * multa_perc / 100 AS NUMERIC(18,2));
    desconto = IIF(MOD(i, 5) = 0, CAST(valor * 0.05 AS NUMERIC(18,2)), 0);
    abatimento = IIF(MOD(i, 11) = 0, 10, 0);
    fatura = CAST(100000 + i AS VARCHAR(7));

    INSERT INTO fin_titar (
        tar_id, tar_titfatura, tar_titnumero, tar_fkloja_id, tar_fkcli_id,
        tar_fkven_id, tar_fkdoc_id, tar_fkpor_id, tar_fkccu_id,
        tar_titdtemissao, tar_titdtvencimento, tar_titdtvenc, tar_titdtcompetencia,
        tar_titvlro, tar_titvlrm, tar_titmultaperc, tar_titmultavlr,
        tar_titjurospercdia, tar_titjurosvlrdia, tar_titobs,
        tar_statustitaberto, tar_bxtitdt, tar_bxtitvlr, tar_bxtitdescontovlr,
        tar_titvlrdesconto, tar_titvlrabatimento,
        tar_bolcc, tar_bolnossono, tar_bolcodcedente, tar_bolcartno,
        tar_bol_check, tar_bol_remesssa_gera, tar_fkbolremessa_id)
      VALUES (
        :i, :fatura, :fatura || '/' || (MOD(:i, 3) + 1), 1, :cli,
        MOD(:i, 3) + 1, :doc, IIF(:conta IS NULL, 0, 10), 1,
        :emissao, :venc, IIF(MOD(:i, 8) = 0, NULL, :venc),
        EXTRACT(YEAR FROM :emissao) || LPAD(CAST(EXTRACT(MONTH FROM :emissao) AS VARCHAR(2)), 2, '0'),
        :valor, :valor, :multa_perc, :multa,
        :mora, :mora, IIF(MOD(:i, 6) = 0, 'Cobrança referente à NF ' || (5000 + :i), NULL),
        :aberto,
        IIF(:aberto = 'N', DATEADD(-2 DAY TO :venc), NULL),
        IIF(:aberto = 'N', :valor - :desconto, 0),
        IIF(:aberto = 'N', :desconto, 0),
        :desconto, :abatimento,
        :conta, :nosso, IIF(:conta IS NULL, NULL, :cedente), IIF(:conta IS NULL, NULL, '17'),
        :marca, :gera, :remessa);
    i = i + 1;
  END
END^

/* Identity columns got explicit values above; move every identity past the
   highest key so that rows inserted later by the program or by tests do not
   collide with the demo rows. */
EXECUTE BLOCK AS
  DECLARE tabela VARCHAR(63);
  DECLARE coluna VARCHAR(63);
  DECLARE maior INTEGER;
BEGIN
  FOR SELECT TRIM(rf.rdb$relation_name), TRIM(rf.rdb$field_name)
        FROM rdb$relation_fields rf
       WHERE rf.rdb$identity_type IS NOT NULL
        INTO :tabela, :coluna
  DO
  BEGIN
    EXECUTE STATEMENT 'SELECT MAX(' || coluna || ') FROM ' || tabela INTO :maior;
    IF (maior IS NOT NULL) THEN
      EXECUTE STATEMENT 'ALTER TABLE ' || tabela || ' ALTER COLUMN ' || coluna
                        || ' RESTART WITH ' || maior;
  END
END^

SET TERM ; ^

COMMIT;
