#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <functional>

#include "dialogos.h"
#include "dm_boleto.h"
#include "grade.h"

// The two search dialogs: títulos found by the beginning of the client's
// name, ticked into the shared ticked set. They do not block the main
// window, stay on top, and are hidden, not destroyed, when closed.
class TF_Pesquisa : public QDialog {
  Q_OBJECT
 public:
  QCheckBox* chkMarcaTudo;
  TGrade* Grade;
  QPushButton* btnOk;
  QPushButton* btnCancelar;

  // Runs a handler; what it raises goes to the error dialog.
  void Proteger(const std::function<void()>& acao);

 protected:
  TF_Pesquisa(TDm_Boleto& dm, TDialogos& dialogos, TCadeia& cadeia, const QString& titulo, QWidget* dono);

  void GradeCellClick(const QModelIndex& celula);
  void chkMarcaTudoClick();
  // OK: closes, then refreshes the main window's grid.
  void Ok(TCadeia& gradePrincipal);

  TDm_Boleto& fDm;
  TDialogos& fDialogos;
  TCadeia& fCadeia;
};

class TF_PesquisaTitulo : public TF_Pesquisa {
  Q_OBJECT
 public:
  TF_PesquisaTitulo(TDm_Boleto& dm, TDialogos& dialogos, QWidget* dono);
  QPushButton*& btnPesquisaOk = btnOk;
  QPushButton*& btnCancelarPesquisa = btnCancelar;
  TGrade*& PesquisaTituloGrid = Grade;

  void btnPesquisaOkClick();
  // Unticks the whole ticked set, also títulos ticked before the search.
  void btnCancelarPesquisaClick();
};

class TF_PesquisaRemessa : public TF_Pesquisa {
  Q_OBJECT
 public:
  TF_PesquisaRemessa(TDm_Boleto& dm, TDialogos& dialogos, QWidget* dono);
  QPushButton*& btnPesquisaRemOk = btnOk;
  QPushButton*& btnCancelarPesquisaRem = btnCancelar;
  TGrade*& PesquisaRemessaGrid = Grade;

  void btnPesquisaRemOkClick();
  // Unticks the títulos this dialog lists.
  void btnCancelarPesquisaRemClick();
};
