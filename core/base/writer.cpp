/*
 * Joins the pieces of a write into one text before passing it on and counting its columns.
 */
#include "core/base/writer.h"

namespace stargen {

void Writer::put(std::initializer_list<Piece> pieces) {
    scratch_.clear();
    for (const Piece& piece : pieces) {
        // `startpiece` must see the buffer without this piece.
        startpiece(piece, scratch_);
        piece.appendto(scratch_);
    }
    puttext(scratch_);
    column_ += static_cast<int>(scratch_.size());
}

void Writer::newline() {
    endline();
    column_ = 1;
    ++row_;
}

}  // namespace stargen
