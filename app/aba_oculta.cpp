#include "aba_oculta.h"

#include <QFormLayout>

TAbaOculta::TAbaOculta(QWidget* pai) : QWidget(pai) {
  auto* f = new QFormLayout(this);
  struct {
    QLineEdit** edit;
    const char* nome;
  } edits[] = {{&edtAgencia, "edtAgencia"},
               {&edtAgenciaDigito, "edtAgenciaDigito"},
               {&edtConta, "edtConta"},
               {&edtContaDigito, "edtContaDigito"},
               {&edtConvenio, "edtConvenio"},
               {&edtCedente, "edtCedente"},
               {&edtTransmissao, "edtTransmissao"},
               {&edtCedNome, "edtCedNome"},
               {&edtCedCnpj, "edtCedCnpj"},
               {&edtCedLogradouro, "edtCedLogradouro"},
               {&edtCedNumResidencia, "edtCedNumResidencia"},
               {&edtCedComplemento, "edtCedComplemento"},
               {&edtCedBairro, "edtCedBairro"},
               {&edtCedCidade, "edtCedCidade"},
               {&edtCedUF, "edtCedUF"},
               {&edtCedCep, "edtCedCep"},
               {&edtCedTelefone, "edtCedTelefone"}};
  for (auto& e : edits) {
    *e.edit = new QLineEdit(this);
    (*e.edit)->setObjectName(QString::fromLatin1(e.nome));
    f->addRow(QString::fromLatin1(e.nome), *e.edit);
  }
}
