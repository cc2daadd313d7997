#pragma once

class TDm;

// Makes sure the database has the program's table of returned PIX codes
// (FIN_BOLETOPIX), creating it when missing: an ERP database the program
// did not create lacks it. Several operators may start at once; whichever
// creates it, the others find it made and go on. Connects if needed;
// raises EErp when the table neither exists nor can be created. Must run
// outside a unit of work (TTransacaoErp): the table is created and
// committed on its own.
void GarantirTabelaBoletoPix(TDm& dm);
