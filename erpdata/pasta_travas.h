#pragma once
#include <QString>

// The embedded engine keeps its lock files in a folder of this user's own
// (the one the project's scripts use too) instead of the system's
// /tmp/firebird: a program run as root would otherwise leave files there
// that a Firebird server running as its own user cannot open. A folder the
// environment already names (FIREBIRD_LOCK) is kept. Raises EErp when the
// folder cannot be made safe.
void UsarPastaTravasPropria();
QString PastaTravasPropria();
