#include "leitura_retorno.h"

#include <QDir>
#include <QFileInfo>

#include "valores_erp.h"

TRetornoLido LerArquivoRetorno(const TContaConfigurada& conta, const QString& caminho) {
  // The full path, also in the messages: a bare name would be looked for in
  // the process's current folder first, where a file of the same name may
  // lie.
  TOpcoesLeitura opcoes;
  opcoes.nomeArquivo = S(QFileInfo(caminho).absoluteFilePath());
  // The program stays open for the day: a file cut short by another process
  // while it is read must give a refusal, not end the program.
  opcoes.lerCopia = true;
  return LerRetornoArquivo(RegrasDoTipo(conta.Tipo()), conta.cedente, opcoes.nomeArquivo, opcoes);
}

QString NomeRetornoBaixado(const QString& caminho, TDateTime quando) {
  const QFileInfo arquivo(caminho);
  const QString marca = Q(FormatDateTime("(dd.mm.yyyy - hh.nn.ss)", quando));
  return arquivo.dir().filePath(marca + arquivo.fileName());
}
