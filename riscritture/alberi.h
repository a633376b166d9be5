// The trees the rewrites take, as the reader gives them (linguaggio.h), and
// the refusals they give, pointing at a column of the typed line.
#pragma once

#include "cifre.h"
#include "linguaggio.h"
#include "rifiuto.h"

namespace riscritture {

using linguaggio::Disequazione;
using linguaggio::Errore;
using linguaggio::Espressione;
using linguaggio::Sistema;
using linguaggio::Tipo;

using linguaggio::conincognita;
using linguaggio::contiene;
using linguaggio::stessoalbero;
using linguaggio::valorecifre;

using linguaggio::controllagrandezza;
using linguaggio::errore;
using linguaggio::Fallimento;
using linguaggio::MASSIMECIFRECALCOLO;
using linguaggio::MASSIMOESPONENTE;
using linguaggio::MASSIMOGRADO;

} // namespace riscritture
