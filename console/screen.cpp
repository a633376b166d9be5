// A copy of the current screen, kept as std::cout writes it.
//
// Everything the program writes goes through std::cout, between one clear
// and the next; a copy of those bytes, the clear and the colours among them,
// draws the same screen again. The line being edited is not in it: the line
// editor draws that itself.
#include "screen.h"

#include "console.h"
#include "state.h"

#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>

namespace terminal {

namespace {

// Past this size the copy keeps only its end, from a line start, with the
// colour in force there: what the window can show of a screen that long.
constexpr std::size_t COPY_MAX = std::size_t{64} * 1024;

// Passes every byte to the stream buffer std::cout had, unbuffered as that
// one is, keeping a copy.
class copying_buffer : public std::streambuf {
  public:
    explicit copying_buffer(std::streambuf *out) : out_(out) {}

    void restart() {
        copy_.clear();
    }

    const std::string &copy() const {
        return copy_;
    }

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        keep(traits_type::to_char_type(c));
        return out_->sputc(traits_type::to_char_type(c));
    }

    std::streamsize xsputn(const char *text, std::streamsize size) override {
        copy_.append(text, static_cast<std::size_t>(size));
        trim();
        return out_->sputn(text, size);
    }

    int sync() override {
        return out_->pubsync();
    }

  private:
    void keep(char c) {
        copy_ += c;
        trim();
    }

    // Cuts the copy down to its last half, from a line start, after the
    // clear and the last colour of the part that goes.
    void trim() {
        if (copy_.size() <= COPY_MAX) {
            return;
        }
        const std::size_t cut = copy_.find('\n', copy_.size() - COPY_MAX / 2);
        if (cut == std::string::npos) {
            return;
        }
        std::string kept = CLEAR_SCREEN;
        kept += last_colour(cut);
        kept.append(copy_, cut);
        copy_ = std::move(kept);
    }

    // The last colour sequence (ESC [ digits m) before `end`, or nothing.
    std::string last_colour(std::size_t end) const {
        std::size_t at = end;
        while (at > 0 && (at = copy_.rfind("\x1b[", at - 1)) != std::string::npos) {
            const std::size_t last = copy_.find_first_not_of("0123456789", at + 2);
            if (last != std::string::npos && last < end && copy_[last] == 'm') {
                return copy_.substr(at, last + 1 - at);
            }
        }
        return "";
    }

    std::streambuf *out_;
    std::string copy_;
};

copying_buffer *screen = nullptr;

} // namespace

void record_screens() {
    if (screen == nullptr) {
        // Never destroyed: at exit std::cout is flushed through it after
        // every static object has gone.
        screen = new copying_buffer(std::cout.rdbuf());
    }
    std::cout.rdbuf(screen);
}

void screen_cleared() {
    if (screen != nullptr) {
        screen->restart();
    }
}

void redraw_screen() {
    if (screen == nullptr) {
        return;
    }
    // Straight to standard output, behind the copy's back: it is already
    // there.
    const std::string &copy = screen->copy();
    (void)std::fwrite(copy.data(), 1, copy.size(), stdout);
    consoleflush();
}

} // namespace terminal
