#include "ocorrencia.h"

#include "boleto.h"

std::string TOcorrencia::CodigoBanco() const { return fTitulo->Boleto().Banco.TipoOcorrenciaToCod(Tipo); }

std::string TOcorrencia::Descricao() const { return fTitulo->Boleto().Banco.TipoOcorrenciaToDescricao(Tipo); }
