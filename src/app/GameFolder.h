#pragma once

#include <QString>

// Where the game is looked for first: C:\Varnok\ on Windows; elsewhere the same folder in the default Wine prefix
// ($WINEPREFIX, else ~/.wine). Ends with the host's separator.
QString defaultGameFolder();
