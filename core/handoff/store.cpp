#include "core/handoff/store.h"

#include <algorithm>
#include <list>

#include "core/base/writer.h"
#include "core/handoff/real.h"
#include "core/handoff/record.h"

namespace stargen {
namespace {

// What a file holds for an item of each type.
template <class Item>
auto elementof(const Item&) {
    if constexpr (Code<Item>) {
        return std::underlying_type_t<Item>{};
    } else if constexpr (std::is_class_v<Item>) {
        return typename Item::Storage{};
    } else {
        return Item{};
    }
}

template <class Element>
constexpr int storedsize = std::floating_point<Element> ? realsize : sizeof(Element);

// Hands the items of a layout to a reader or writer one by one, opening up the arrays.
template <class File, class Mover>
struct Items {
    template <class... Item>
    void operator()(Item&&... items) {
        (visit(items), ...);
    }

    template <class Item>
    void visit(Item& item) {
        if constexpr (requires { item.begin(); }) {
            for (auto& entry : item) visit(entry);
        } else if constexpr (std::same_as<File, record::Texts>) {
            mover.text(item);
        } else {
            static_assert(std::same_as<decltype(elementof(item)), typename File::Element>, "an item in the wrong file");
            mover.value(item);
        }
    }

    Mover mover;
};

struct ItemWriter {
    void text(std::string_view text) { bytes.append(text).append(lineend); }

    template <class Item>
    void value(const Item& item) {
        using Element = decltype(elementof(item));
        std::uint64_t bits = 0;
        if constexpr (std::floating_point<Item>) {
            bits = packreal(item);
        } else {
            bits = static_cast<int>(item);
        }
        for (int i = 0; i < storedsize<Element>; ++i) bytes += static_cast<char>(bits >> 8 * i);
    }

    std::string& bytes;
};

struct ItemReader {
    void text(auto& text) { text = file.readwholeline(); }

    template <class Item>
    void value(Item& item) {
        using Element = decltype(elementof(item));
        std::uint64_t bits = 0;
        for (int i = 0; i < storedsize<Element>; ++i) bits |= std::uint64_t{file.readbyte()} << 8 * i;

        if constexpr (std::floating_point<Item>) {
            item = unpackreal(bits);
        } else if constexpr (std::same_as<Item, bool>) {
            if (bits > 1) damaged(bits);
            item = bits == 1;
        } else if constexpr (Code<Item>) {
            item = static_cast<Item>(static_cast<Element>(bits));
            if (!isvalid(item)) damaged(bits);
        } else {
            item = static_cast<Element>(bits);
        }
    }

    [[noreturn]] void damaged(std::uint64_t code) const {
        throw RuntimeError(errorcode::OutOfRange, file.name(),
                           concat("The file is damaged: the code ", code, " lies outside its range."));
    }

    InputFile& file;
};

}  // namespace

std::vector<std::string> handofffilenames(std::string_view suffix) {
    std::vector<std::string> names;
    record::foreachfile([&](auto file) { names.push_back(concat(file.stem, suffix)); });
    return names;
}

// The long integers are opened first, and so are the file that a missing set is reported by.
InputSet::InputSet(Disk& disk, std::string_view suffix) {
    const std::vector<std::string> names = handofffilenames(suffix);
    InputFile longints(disk, names.back());
    for (std::size_t i = 0; i + 1 < names.size(); ++i) files_.emplace_back(disk, names[i]);
    files_.push_back(std::move(longints));
}

bool InputSet::atend() { return files_.back().atend(); }

void InputSet::read(Character& c) {
    auto input = files_.begin();
    record::foreachfile([&]<class File>(File file) {
        Items<File, ItemReader> put{{*input++}};
        record::layout(file, c, put);
    });
}

OutputSet::OutputSet(Disk& disk, std::string_view suffix) : disk_(disk), names_(handofffilenames(suffix)) {}

void OutputSet::write(const Character& c) {
    std::vector<std::string> contents;
    record::foreachfile([&]<class File>(File file) {
        Items<File, ItemWriter> put{{contents.emplace_back()}};
        record::layout(file, c, put);
    });

    if (!begun_) return replacewith(contents);
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const Written written = disk_.append(names_[i], contents[i]);
        if (written.result == Written::Whole) continue;
        // Every file written so far gives the character back, this one too if its bytes went in before the failure, so
        // that every reader finds the same characters. Where that fails too, the user is told which files it left.
        std::string uncut;
        for (std::size_t done = 0; done <= i; ++done) {
            if (!disk_.truncate(names_[done], sizes_[done])) uncut += concat(uncut.empty() ? "" : ", ", names_[done]);
        }
        writefailed(
            names_[i], written.failure,
            uncut.empty() ? "" : concat("Nor could ", uncut, " be cut back, so the set may hold part of a character."));
    }
    for (std::size_t i = 0; i < names_.size(); ++i) sizes_[i] += contents[i].size();
}

// While the files change places the set has no long integers, and so holds no character.
void OutputSet::replacewith(const std::vector<std::string>& contents) {
    std::list<Draft> drafts;
    for (std::size_t i = 0; i < names_.size(); ++i) drafts.emplace_back(disk_, names_[i], contents[i]);
    disk_.remove(names_.back());
    for (Draft& draft : drafts) draft.commit();
    for (const std::string& content : contents) sizes_.push_back(content.size());
    begun_ = true;
}

}  // namespace stargen
