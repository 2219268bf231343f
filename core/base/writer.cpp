#include "core/base/writer.h"

namespace stargen {

void Writer::put(std::initializer_list<Piece> pieces) { puttext(joined(pieces)); }

}  // namespace stargen
