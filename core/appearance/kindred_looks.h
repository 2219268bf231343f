// The descriptions of the peoples that have hair on their heads, and may have beards.
#pragma once

#include "core/appearance/description.h"

namespace stargen {

void aquaticelflooks(Description& d);
void darkelflooks(Description& d);
void grayelflooks(Description& d);
void woodelflooks(Description& d);
void halfaquaticlooks(Description& d);
void halfdarklooks(Description& d);
void silvanestilooks(Description& d);
void kagonestilooks(Description& d);
void chaasilooks(Description& d);
void graydwarflooks(Description& d);
void daergarlooks(Description& d);
void zakharlooks(Description& d);
void forestgnomelooks(Description& d);
void deepgnomelooks(Description& d);
void genasilooks(Description& d);
void githyankilooks(Description& d);
void irdalooks(Description& d);

}  // namespace stargen
