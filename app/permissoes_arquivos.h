#pragma once
#include <QString>

// Remittances, PDFs, HTML and JPEG pages and posted return files hold
// payers' names, CPF/CNPJ and addresses: everything the program creates is
// readable and writable by its owner only (files 0600, folders 0700),
// unless the configuration's key "ArquivosGrupo" is "S", which lets the
// owner's group in too (0660 and 0770), for operators who share the
// program's folders under different users of one group.
//
// Sets the process's creation mask from the configuration file; runs
// again whenever the configuration is read.
void AplicarPermissoesArquivos(const QString& arquivoConfiguracao);

// Gives a file the program did not create (a return file it renames) the
// same access as the files it creates; false when it cannot.
bool RestringirArquivo(const QString& caminho);
