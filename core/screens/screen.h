#pragma once

#include "core/base/writer.h"
#include "platform/code_page.h"
#include "platform/console.h"

namespace stargen {

// The console as a writer. Positions are column and row, counted from 1.
class Screen : public Writer {
public:
    explicit Screen(Console& console) : console_(console) {}

    // Virtual, like the writing, for the dialogue, which knows where a drawn answer has left the cursor.
    virtual void clear() { console_.clear(); }
    virtual void moveto(int column, int row) { console_.moveto(column, row); }
    void beep() { console_.beep(); }

    template <class... Pieces>
    void writeat(int column, int row, const Pieces&... pieces) {
        moveto(column, row);
        write(pieces...);
    }

    int column() const override { return console_.column(); }
    int row() const override { return console_.row(); }
    int lastrow() const { return console_.lastrow(); }

protected:
    Console& console() { return console_; }

private:
    void puttext(std::string_view text) override { console_.write(text); }
    void endline() override { console_.endline(); }

    Console& console_;
};

}  // namespace stargen
