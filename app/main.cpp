#include <QApplication>

#include "dialogos.h"
#include "dm_boleto.h"
#include "formato_br.h"
#include "recuperacao_remessa.h"
#include "velbor_boleto.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Without Qt's Portuguese texts the program still works; only Qt's own
  // buttons and dialogs stay in English.
  AdotarConvencoesBrasileiras(app);
  QApplication::setApplicationDisplayName(QStringLiteral("Velbor - Boleto"));
  const TAmbiente ambiente = TAmbiente::DoExecutavel();
  TDialogosQt dialogos;

  TDm dm(ambiente.pastaPrograma);
  TDm_Boleto dmBoleto(dm);
  // A database that cannot be reached is reported once; the program goes on
  // and every later re-query tries to connect again. Remittances a dead
  // process left halfway are finished or undone before anyone can see or
  // send their files.
  if (auto erro = dmBoleto.DataModuleCreate())
    dialogos.Erro(*erro);
  else if (auto aviso = RecuperarRemessasNaAbertura(dmBoleto, ambiente.pastaPrograma))
    dialogos.Erro(*aviso);

  TF_VelborBoleto janela(ambiente, dmBoleto, dialogos);
  dialogos.SetPai(&janela);
  // The program does not stay minimised, and asks to come to the front
  // whenever another application takes the focus.
  QObject::connect(&app, &QGuiApplication::applicationStateChanged, &janela, [&janela](Qt::ApplicationState estado) {
    if (estado == Qt::ApplicationInactive || estado == Qt::ApplicationHidden) {
      if (janela.isMinimized()) janela.showNormal();
      janela.raise();
    }
  });
  janela.show();
  return app.exec();
}
