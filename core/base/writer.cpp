#include "core/base/writer.h"

namespace stargen {

void Writer::put(std::initializer_list<Piece> pieces) {
    scratch_.clear();
    for (const Piece& piece : pieces) piece.appendto(scratch_);
    puttext(scratch_);
}

}  // namespace stargen
