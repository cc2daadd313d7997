#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "dm_boleto.h"
#include "grade.h"

// "TÍTULOS": the ERP's open títulos without a boleto, ticked for generation.
class TAbaTitulos : public QWidget {
  Q_OBJECT
 public:
  TAbaTitulos(TDm_Boleto& dm, QWidget* pai = nullptr);

  QCheckBox* chkMarcaTudo;
  QComboBox* edtEspecieDoc;
  QLineEdit* edtPesquisarTitulo;
  QPushButton* btnPesquisarTitulo;
  TGrade* TituloGrid;
  QCheckBox* chkRemessa;
  QCheckBox* chkPdf;
  QPushButton* btnImprimir;
};

// Columns of the título grids of this tab and of the remittance tab.
std::vector<TColunaGrade> ColunasGradeTitulo(int largCliente, int largReg);
