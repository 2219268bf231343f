#pragma once

#include <string_view>

#include "core/base/writer.h"

namespace stargen::stage4 {

// The list of recommended equipment as it is written, with its weight so far.
class Outfit {
public:
    explicit Outfit(Writer& sheet) : sheet_(sheet) {}

    void item(int pounds, std::string_view text) {
        sheet_.line(padded(pounds), " lb  ", text);
        gearweight_ += pounds;
    }
    void weightless(std::string_view text) { sheet_.line("       ", text); }
    // A further line of the item before.
    void more(std::string_view text) { sheet_.line("         ", text); }

    int gearweight() const { return gearweight_; }

private:
    Writer& sheet_;
    int gearweight_ = 0;
};

}  // namespace stargen::stage4
