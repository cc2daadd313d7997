#pragma once
#include <QString>
#include <optional>

#include "cadeia.h"
#include "conexao.h"

// The data module of the eighteen dataset chains the workflows read and
// write the ERP through.
class TDm_Boleto {
 public:
  explicit TDm_Boleto(TDm& dm);

  TCadeia Banco_Cad;
  TCadeia Titulo_Grid_Cad;
  TCadeia Titulo_Cad;
  TCadeia Cedente_Cad;
  TCadeia BancoRet_Cad;
  TCadeia BoletoRet_Cad;
  TCadeia Titar_Cad;
  TCadeia BaixaTitulo_Cad;
  TCadeia GridRemessa_Cad;
  TCadeia BoletoConf_Cad;
  TCadeia BancoGrid_Cad;
  TCadeia AtualizarCheckGrid_Cad;
  TCadeia LikeGridTit_Cad;
  TCadeia LikeGridRemessa_Cad;
  TCadeia ArqRemessa_Cad;
  TCadeia TabRemessa_Cad;
  TCadeia GridArqRemessa_Cad;
  TCadeia GridTitArquivo_Cad;

  // Creates the program's table of returned PIX codes when the database
  // lacks it, then opens every chain but AtualizarCheckGrid_Cad, in the
  // module's order (the first step connects). On the first failure the rest stay closed and
  // the error is returned; each later re-query tries again.
  std::optional<QString> DataModuleCreate();

  TDm& Dm() const { return fDm; }
  // The chain of that name, or none.
  TCadeia* Cadeia(const QString& nome);

 private:
  TDm& fDm;
};
