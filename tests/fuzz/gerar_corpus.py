#!/usr/bin/env python3
"""Writes the seed inputs of retorno_fuzz: valid Banco do Brasil return files
of both layouts, each preceded by the byte that configures the beneficiary
(see retorno_fuzz.cpp). Seeds that read through to the end give the fuzzer
the deep paths at once; it finds the refusals by itself.

    tests/fuzz/gerar_corpus.py   # rewrites corpus/bancobrasil400/ and corpus/bancobrasil240/
"""
import pathlib

AQUI = pathlib.Path(__file__).resolve().parent
# The beneficiary of Banco do Brasil's example document (banks/bancobrasil/
# exemplo.json), whose convênio 0500 the first byte writes with 4 digits (0),
# 7 (1), 6 (2) or 5 (3): each file carries a convênio of that length.
CNPJ = "11222333000181"
AGENCIA, DV_AGENCIA = "1606", "3"
CONTA, DV_CONTA = "6809350", "1"
CONVENIO = {0: "1234", 1: "1234567", 2: "123456", 3: "12345"}
LE_CEDENTE = 4


def campos(largura, *partes):
    """Places (position, text) pairs in a blank record; positions 1-based."""
    r = [" "] * largura
    for pos, texto in partes:
        assert pos - 1 + len(texto) <= largura, (pos, texto)
        r[pos - 1:pos - 1 + len(texto)] = texto
    return "".join(r)


def num(n, largura):
    s = str(n).zfill(largura)
    assert len(s) == largura
    return s


# CNAB 400 ------------------------------------------------------------------

def header400(convenio, sequencia=42):
    longo = len(convenio) >= 7
    return campos(400,
                  (1, "02RETORNO01COBRANCA"),
                  (27, AGENCIA), (31, DV_AGENCIA), (32, CONTA.zfill(8)), (40, DV_CONTA),
                  (41, "000000" if longo else convenio.zfill(6)),
                  (47, "CEDENTE DE TESTE"), (77, "001BANCO DO BRASIL"),
                  (95, "150326"), (101, num(sequencia, 7)),
                  (150, convenio.zfill(7) if longo else ""),
                  (395, "000001"))


def detalhe400(convenio, seq, nosso, ocorrencia, motivo="00", carac="0", valor=15075, pago=15075):
    longo = len(convenio) >= 7
    comum = [(2, "02"), (4, CNPJ), (18, AGENCIA), (22, DV_AGENCIA), (23, CONTA.zfill(8)), (31, DV_CONTA),
             (107, "17"), (109, num(ocorrencia, 2)), (111, "140326"), (117, f"DOC{seq:07d}"),
             (147, "310326"), (153, num(valor, 13)), (176, "160326"), (182, num(250, 7)),
             (189, num(0, 13)), (215, num(0, 13)), (228, num(0, 13)), (241, num(0, 13)),
             (254, num(pago, 13)), (267, num(12, 13)), (280, num(0, 13)), (395, num(seq, 6))]
    if longo:
        # Seven-digit agreements: convênio and ten digits of our own.
        return campos(400, (1, "7"), (32, convenio), (39, f"SEU{seq:022d}"),
                      (64, convenio + num(nosso, 10)), (81, carac), (87, motivo), *comum)
    composto = convenio.zfill(4) + num(nosso, 7) if len(convenio) <= 4 else convenio.zfill(6) + num(nosso, 5)
    return campos(400, (1, "1"), (32, convenio.zfill(6)), (38, f"SEU{seq:022d}"),
                  (63, composto), (74, "0"), (81, motivo), *comum)


def trailer400(seq):
    return campos(400, (1, "9"), (2, "201001"), (395, num(seq, 6)))


def arquivo400(escolha, detalhes):
    convenio = CONVENIO[escolha & 3]
    linhas = [header400(convenio)]
    for i, (nosso, ocorrencia, motivo, carac) in enumerate(detalhes):
        linhas.append(detalhe400(convenio, i + 2, nosso, ocorrencia, motivo, carac))
    linhas.append(trailer400(len(linhas) + 1))
    return linhas


# CNAB 240 ------------------------------------------------------------------

def header240(convenio):
    return campos(240, (1, "00100000"), (18, "2"), (19, CNPJ),
                  (33, convenio.zfill(9) + "0014" + "17" + "019"),
                  (53, AGENCIA.zfill(5)), (58, DV_AGENCIA), (59, CONTA.zfill(12)), (71, DV_CONTA),
                  (73, "CEDENTE DE TESTE"), (103, "BANCO DO BRASIL S.A."),
                  (143, "2"), (144, "15032026"), (152, "083000"), (158, num(42, 6)), (164, "08300000"))


def lote240():
    return campos(240, (1, "00100011T01"), (14, "043"), (18, "2"), (19, "0" + CNPJ),
                  (34, "001234567"), (54, AGENCIA.zfill(5)), (59, DV_AGENCIA), (60, CONTA.zfill(12)),
                  (72, DV_CONTA), (74, "CEDENTE DE TESTE"), (184, num(42, 8)), (192, "15032026"))


def nosso240(convenio, nosso):
    if len(convenio) == 7:
        return convenio + num(nosso, 10)
    if len(convenio) <= 4:
        return convenio.zfill(4) + num(nosso, 7)
    return convenio.zfill(6) + num(nosso, 5)


def segmento_t(reg, convenio, nosso, ocorrencia, motivos="", valor=15075):
    return campos(240, (1, "00100013"), (9, num(reg, 5)), (14, "T"), (16, num(ocorrencia, 2)),
                  (18, AGENCIA.zfill(5)), (23, DV_AGENCIA), (24, CONTA.zfill(12)), (36, DV_CONTA),
                  (38, nosso240(convenio, nosso)), (58, "7"), (59, f"DOC{reg:012d}"),
                  (74, "31032026"), (82, num(valor, 15)), (97, "00116063"), (106, f"SEU{reg:022d}"),
                  (131, "092"), (134, "000" + "12345678909"), (149, "SACADO DE TESTE"),
                  (189, "0000000000"), (199, num(250, 15)), (214, motivos))


def segmento_u(reg, liquidacao="06", pago=15075, juros=12):
    return campos(240, (1, "00100013"), (9, num(reg, 5)), (14, "U"), (16, liquidacao),
                  (18, num(juros, 15)), (33, num(0, 15)), (48, num(0, 15)), (63, num(0, 15)),
                  (78, num(pago, 15)), (93, num(pago - 250, 15)), (108, num(250, 15)), (123, num(0, 15)),
                  (138, "14032026"), (146, "16032026"))


def arquivo240(escolha, titulos, u_antes=False):
    convenio = CONVENIO[escolha & 3]
    linhas = [header240(convenio), lote240()]
    reg = 1
    if u_antes:
        linhas.append(segmento_u(reg))
        reg += 1
    for nosso, ocorrencia, motivos in titulos:
        linhas.append(segmento_t(reg, convenio, nosso, ocorrencia, motivos))
        linhas.append(segmento_u(reg + 1))
        reg += 2
    linhas.append(campos(240, (1, "00100015"), (18, num(len(linhas), 6))))
    linhas.append(campos(240, (1, "00199999"), (18, "000001"), (24, num(len(linhas) + 1, 6))))
    return linhas


def gravar(pasta, nome, escolha, linhas):
    pasta.mkdir(exist_ok=True)
    for l in linhas:
        assert len(l) in (240, 400), len(l)
    dados = bytes([escolha]) + "".join(l + "\r\n" for l in linhas).encode("cp1252")
    (pasta / nome).write_bytes(dados)


def main():
    c400, c240 = AQUI / "corpus" / "bancobrasil400", AQUI / "corpus" / "bancobrasil240"
    for pasta in (c400, c240):
        if pasta.exists():
            for f in pasta.iterdir():
                f.unlink()

    # Entry, settlements (with their channel), a refused command with a
    # motive, write-off, protest answer, listing: the occurrence and motive
    # tables are all reached.
    variados = [(1, 2, "00", "0"), (2, 6, "01", "2"), (3, 3, "52", "4"), (4, 9, "15", "7"),
                (5, 19, "00", "8"), (6, 85, "01", "1"), (7, 15, "09", "0"), (8, 99, "00", "0")]
    gravar(c400, "bb400_convenio7", 1, arquivo400(1, variados))
    gravar(c400, "bb400_convenio6", 2, arquivo400(2, variados))
    gravar(c400, "bb400_convenio4", 0, arquivo400(0, variados[:4]))
    gravar(c400, "bb400_convenio5", 3, arquivo400(3, variados[:4]))
    gravar(c400, "bb400_cedente_do_arquivo", LE_CEDENTE | 1, arquivo400(1, variados[:3]))
    gravar(c400, "bb400_so_header_trailer", 2, arquivo400(2, []))

    motivos = [(1, 2, ""), (2, 6, "01"), (3, 3, "A1030099  "), (4, 9, "00"), (5, 28, "0307"),
               (6, 86, "15"), (7, 17, "99")]
    gravar(c240, "bb240_convenio7", 1, arquivo240(1, motivos))
    gravar(c240, "bb240_convenio6", 2, arquivo240(2, motivos, u_antes=True))
    gravar(c240, "bb240_convenio4", 0, arquivo240(0, motivos[:3]))
    gravar(c240, "bb240_cedente_do_arquivo", LE_CEDENTE | 1, arquivo240(1, motivos[:3]))
    # A 17-digit free number beside a six-digit convênio.
    livre = arquivo240(2, motivos[:1])
    livre[2] = livre[2][:37] + "12345600000000099   " + livre[2][57:]
    gravar(c240, "bb240_numero_livre", 2, livre)


if __name__ == "__main__":
    main()
