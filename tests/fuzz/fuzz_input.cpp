// libFuzzer target for the input path, under AddressSanitizer and
// UndefinedBehaviorSanitizer. Each input is used three ways:
//
//   1. as a stream of lines for the line reader, each line then going
//      through the character check and the conversion as coefficiente does;
//   2. as the bytes a terminal sends, for the key decoder;
//   3. as standard input for the coefficient entry and the relation menu,
//      calculation after calculation until the input ends;
//   4. as the bytes behind the program's own standard input (a file, or a
//      pipe left non-blocking and filled in two parts), for whole
//      calculations whose transcript, read back from the file behind
//      standard output, and exit status are checked against the model.
//
// Every check below must hold for any bytes whatever; a failed check aborts,
// which libFuzzer reports as a crash and saves the input.
#include "bits.h"
#include "console.h"
#include "input.h"
#include "keys.h"
#include "mainloop.h"
#include "redirect.h"
#include "risposta.h"
#include "solver.h"
#include "texts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const char *condition, int line) {
    (void)std::fprintf(stderr, "fuzz_input.cpp:%d: check failed: %s\n", line, condition);
    std::abort();
}

#define CHECK(condition) ((condition) ? void() : fail(#condition, __LINE__))

bool isdigit09(char c) {
    return c >= '0' && c <= '9';
}

// What one read of the line reader must give, starting at `at`.
struct Line {
    std::string text; // the stored characters (empty when the line is too long)
    std::size_t used; // bytes taken from the input, line end included
    bool fits;        // false for a line of more than 49 characters
};

Line nextline(const std::string &bytes, std::size_t at) {
    const std::size_t end = bytes.find('\n', at);
    const std::size_t stop = end == std::string::npos ? bytes.size() : end;
    Line line{bytes.substr(at, stop - at), (end == std::string::npos ? stop : end + 1) - at, true};
    if (end != std::string::npos && !line.text.empty() && line.text.back() == '\r') {
        line.text.pop_back(); // CR LF ends the line like LF
    }
    if (line.text.size() > RIGA_MAX - 1) {
        line = Line{"", line.used, false};
    }
    return line;
}

// The text as the program sees it: a C string, so it ends at a zero byte.
std::string ctext(const std::string &text) {
    return text.substr(0, text.find('\0'));
}

bool onlynumbercharacters(const std::string &text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return isdigit09(c) || c == '-' || c == '.'; });
}

// The value of a text made only of digits, minus signs and points: atof reads
// a minus sign, digits, a point and digits, and needs one digit at least.
float numbervalue(const std::string &text) {
    std::size_t end = !text.empty() && text[0] == '-' ? 1 : 0;
    int digits = 0;
    for (; end < text.size() && isdigit09(text[end]); ++end) {
        ++digits;
    }
    if (end < text.size() && text[end] == '.') {
        for (++end; end < text.size() && isdigit09(text[end]); ++end) {
            ++digits;
        }
    }
    if (digits == 0) {
        return 0.0F;
    }
    return static_cast<float>(std::strtod(text.substr(0, end).c_str(), nullptr));
}

bool samefloat(float a, float b) {
    return bits(a) == bits(b);
}

// 1. Line after line through the reader, the check and the conversion.
void lines(const std::string &bytes) {
    std::stringbuf in(bytes, std::ios::in);
    std::size_t at = 0;
    while (at < bytes.size()) {
        const Line line = nextline(bytes, at);
        char text[RIGA_MAX];
        std::memset(text, 0x55, sizeof text);
        const bool fits = leggiriga(in, text);
        CHECK(fits == line.fits);
        // The whole text, zero bytes included, and its terminating zero.
        CHECK(std::memcmp(text, line.text.data(), line.text.size()) == 0);
        CHECK(text[line.text.size()] == '\0');
        CHECK(std::strlen(text) <= RIGA_MAX - 1);
        at += line.used;
        CHECK(in.pubseekoff(0, std::ios::cur, std::ios::in) == static_cast<std::streamoff>(at));

        Redirect io;
        const int errore = controllonumeri(text);
        const bool valid = onlynumbercharacters(ctext(line.text));
        CHECK(errore == (valid ? 0 : 1));
        CHECK(io.output() == (valid ? "" : BAD));
        // The conversion coefficiente makes, atof and all: what it reads is
        // checked against the model.
        const auto value = static_cast<float>(std::atof(text)); // NOLINT(cert-err34-c)
        if (valid) {
            CHECK(samefloat(value, numbervalue(ctext(line.text))));
            CHECK(!std::isnan(value));
        }
    }
    CHECK(in.sgetc() == std::char_traits<char>::eof());
}

// 2. The key decoder. The fuzz bytes stand for what the terminal sends, with
// one escape: 0xFE 0x00 is a pause (nothing arrives within the wait) and
// 0xFE x is the byte x. The end of the bytes is the end of input.
constexpr int PAUSE = KEYBYTE_TIMEOUT;
constexpr unsigned char MARK = 0xFE;

std::vector<int> terminalbytes(const std::string &bytes) {
    std::vector<int> out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == MARK && i + 1 < bytes.size()) {
            byte = static_cast<unsigned char>(bytes[++i]);
            out.push_back(byte == 0 ? PAUSE : byte);
        } else {
            out.push_back(byte);
        }
    }
    return out;
}

struct Taken {
    int byte;
    bool afterpause; // a pause came between this byte and the one before
};

// Where the escape sequence starting at taken[i] must end, as the decoder
// frames it: ESC O x and ESC [ [ x take one byte more; ESC [ takes parameter
// bytes and one final byte. A pause cuts a sequence short, and so does a byte
// that cannot go on with it (that byte must be read again). i + 1 means a
// lone Escape.
std::size_t sequenceend(const std::vector<Taken> &taken, std::size_t i) {
    auto fresh = [&taken](std::size_t k) { return k < taken.size() && !taken[k].afterpause; };
    auto within = [&taken](std::size_t k, int low, int high) {
        return taken[k].byte >= low && taken[k].byte <= high;
    };
    ++i;
    if (!fresh(i) || (taken[i].byte != '[' && taken[i].byte != 'O')) {
        return i;
    }
    const bool ss3 = taken[i++].byte == 'O';
    const bool linuxconsole = !ss3 && fresh(i) && taken[i].byte == '[';
    if (ss3 || linuxconsole) {
        i += linuxconsole ? 1 : 0;
        return fresh(i) ? i + 1 : i;
    }
    while (fresh(i) && within(i, 0x20, 0x3F)) {
        ++i;
    }
    return fresh(i) && within(i, 0x40, 0x7E) ? i + 1 : i;
}

// Checks the bytes one call of the decoder took against what it gave: only
// whole sequences it does not know, then the key (a character, a lone Escape,
// or a whole sequence for a two-code key); or, at the end of input, only
// sequences it does not know.
void checkkey(const std::vector<Taken> &taken, int first, int second) {
    std::size_t i = 0;
    for (;;) {
        if (i == taken.size()) {
            CHECK(first == -1 && second == -1);
            return;
        }
        if (taken[i].byte >= 0x80) {
            // A character: its first byte and the bytes that go on with it,
            // none of them after a pause, as one key from 0x80 up.
            const int lead = taken[i].byte;
            const int length = keys::utf8length(lead);
            std::size_t end = i + 1;
            while (end < taken.size() && static_cast<int>(end - i) < length &&
                   !taken[end].afterpause &&
                   keys::utf8continues(lead, static_cast<int>(end - i), taken[end].byte)) {
                ++end;
            }
            CHECK(end == taken.size() && second == -1 && first >= 0x80 && first <= 0xFF);
            if (static_cast<int>(end - i) < length || length == 0) {
                CHECK(first == lead); // cut short, or no character at all
            }
            return;
        }
        if (taken[i].byte != keys::ESC) {
            CHECK(first == taken[i].byte && second == -1 && i + 1 == taken.size());
            return;
        }
        const std::size_t end = sequenceend(taken, i);
        if (end == i + 1) {
            CHECK(first == keys::ESC && second == -1 && end == taken.size());
            return;
        }
        if (end == taken.size() && second >= 0) {
            CHECK(first == keys::PREFIX_GREY || first == keys::PREFIX_FUNCTION);
            CHECK(second <= 0xFF && end - i >= 3);
            CHECK(taken[end - 1].byte >= 0x40 && taken[end - 1].byte <= 0x7E);
            return;
        }
        i = end; // dropped whole
    }
}

void keystrokes(const std::string &bytes) {
    const std::vector<int> events = terminalbytes(bytes);
    std::size_t at = 0;
    int handedback = -1;
    std::vector<Taken> taken; // by this call, net of the byte handed back
    bool paused = false;
    auto next = [&](int wait_ms) {
        if (handedback >= 0) {
            const int byte = handedback;
            handedback = -1;
            taken.push_back({byte, false});
            return byte;
        }
        while (at < events.size() && events[at] == PAUSE && wait_ms < 0) {
            ++at; // waiting for ever outlasts any pause
        }
        if (at == events.size()) {
            return -1;
        }
        const int event = events[at++];
        if (event == PAUSE) {
            paused = true;
        } else {
            taken.push_back({event, paused});
            paused = false;
        }
        return event;
    };
    auto unread = [&](int byte) {
        // Only the byte just read, and one at a time.
        CHECK(handedback < 0);
        CHECK(!taken.empty() && taken.back().byte == byte);
        taken.pop_back();
        handedback = byte;
    };
    for (;;) {
        taken.clear();
        paused = false;
        int second = 0;
        const int first = decodekey(next, unread, second);
        checkkey(taken, first, second);
        if (first < 0) {
            // No byte left behind.
            CHECK(at == events.size() && handedback < 0);
            return;
        }
    }
}

// The model of one coefficient read from `bytes` at `at`: its prompt, and a
// message and the prompt again for every line that is refused, go on
// `transcript`; gives the value of the line that is taken.
float expectedcoefficient(const std::string &bytes, std::size_t &at, char letter,
                          std::string &transcript) {
    transcript += prompt(letter);
    for (;;) {
        const Line line = nextline(bytes, at);
        at += line.used;
        if (!line.fits) {
            transcript += TOO_LONG + prompt(letter);
        } else if (!onlynumbercharacters(ctext(line.text))) {
            transcript += BAD + prompt(letter);
        } else {
            return numbervalue(ctext(line.text));
        }
    }
}

// The model of the relation menu: the menu and a message for every key that
// is refused go on `transcript`; gives the relation, or 0 when the bytes end
// first.
int expectedrelation(const std::string &bytes, std::size_t &at, std::string &transcript) {
    transcript += MENU;
    while (at < bytes.size()) {
        const char key = bytes[at++];
        if (key >= '1' && key <= '4') {
            return key - '0';
        }
        transcript += REFUSED;
    }
    return 0;
}

// 3. Coefficient entry and the relation menu over standard input, compared
// with what the lines and keys must give.
void entry(const std::string &bytes) {
    Redirect io(bytes);
    std::string expected;
    std::size_t at = 0;
    for (;;) {
        for (const char letter : {'a', 'b', 'c'}) {
            const float value = coefficiente(letter);
            CHECK(samefloat(value, expectedcoefficient(bytes, at, letter, expected)));
        }
        const int verso = sceltasegno();
        CHECK(verso == expectedrelation(bytes, at, expected));
        if (verso == 0) {
            break;
        }
    }
    CHECK(io.output() == expected);
    CHECK(io.unread().empty());
}

// 4. Whole runs through the real descriptors.

// What the solver stage writes for one calculation, by the program's own
// functions: the solver has tests of its own, this stage is about streams.
std::string solution(float a, float b, float c, algebra::Verso verso) {
    std::ostringstream out;
    std::streambuf *const old = std::cout.rdbuf(out.rdbuf());
    if (a < 0) {
        invertisegni(a, b, c, verso);
    }
    visualizzadisequazione(a, b, c, verso);
    calcola(a, b, c, verso);
    std::cout.rdbuf(old);
    return out.str();
}

struct Run {
    std::string transcript;
    int status;
};

// The model of a whole run: calculation after calculation while the answer
// is s or S, the end screen, and the status.
Run expectedrun(const std::string &bytes) {
    Run run{"", 0};
    std::size_t at = 0;
    for (;;) {
        run.transcript += HEADER;
        float values[3] = {};
        for (int i = 0; i < 3; ++i) {
            values[i] = expectedcoefficient(bytes, at, static_cast<char>('a' + i), run.transcript);
        }
        run.transcript += HEADER;
        const int verso = expectedrelation(bytes, at, run.transcript);
        if (verso == 0) {
            run.transcript += END;
            run.status = 1;
            return run;
        }
        run.transcript += HEADER;
        run.transcript +=
            solution(values[0], values[1], values[2], static_cast<algebra::Verso>(verso));
        run.transcript += QUESTION;
        if (at == bytes.size() || (bytes[at] != 's' && bytes[at] != 'S')) {
            run.transcript += END;
            return run;
        }
        ++at;
    }
}

// A descriptor's whole content from its start.
std::string readall(int fd) {
    std::string content;
    CHECK(lseek(fd, 0, SEEK_SET) == 0);
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) {
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

void wholeruns(const std::string &bytes, bool throughpipe) {
    (void)std::fflush(stdout);
    const int savedin = dup(STDIN_FILENO);
    const int savedout = dup(STDOUT_FILENO);
    FILE *output = std::tmpfile();
    CHECK(savedin >= 0 && savedout >= 0 && output != nullptr);
    CHECK(dup2(fileno(output), STDOUT_FILENO) == STDOUT_FILENO);

    FILE *input = nullptr;
    std::thread writer;
    if (throughpipe) {
        // Non-blocking, as an earlier program may leave a pipe, and filled
        // in two parts: a read that finds it empty in between must wait.
        int ends[2];
        CHECK(pipe(ends) == 0);
        CHECK(fcntl(ends[0], F_SETFL, O_NONBLOCK) == 0);
        CHECK(dup2(ends[0], STDIN_FILENO) == STDIN_FILENO);
        close(ends[0]);
        writer = std::thread([&bytes, fd = ends[1]] {
            const std::size_t half = bytes.size() / 2;
            std::size_t done = 0;
            while (done < bytes.size()) {
                if (done == half) {
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                }
                const std::size_t part = (done < half ? half : bytes.size()) - done;
                const ssize_t wrote = write(fd, bytes.data() + done, part);
                if (wrote <= 0) {
                    break; // the program has ended and closed its end
                }
                done += static_cast<std::size_t>(wrote);
            }
            close(fd);
        });
    } else {
        input = std::tmpfile();
        CHECK(input != nullptr);
        CHECK(std::fwrite(bytes.data(), 1, bytes.size(), input) == bytes.size());
        CHECK(std::fflush(input) == 0 && lseek(fileno(input), 0, SEEK_SET) == 0);
        CHECK(dup2(fileno(input), STDIN_FILENO) == STDIN_FILENO);
    }

    const int status = calcoli();
    (void)std::fflush(stdout);
    // What the program left unread goes, so that the next run starts afresh.
    while (std::cin.rdbuf()->sbumpc() != std::char_traits<char>::eof()) {
    }
    CHECK(dup2(savedin, STDIN_FILENO) == STDIN_FILENO);
    if (writer.joinable()) {
        writer.join();
    }
    CHECK(dup2(savedout, STDOUT_FILENO) == STDOUT_FILENO);
    close(savedin);
    close(savedout);
    const std::string transcript = readall(fileno(output));
    (void)std::fclose(output);
    if (input != nullptr) {
        (void)std::fclose(input);
    }

    const Run expected = expectedrun(bytes);
    CHECK(transcript == expected.transcript);
    CHECK(status == expected.status);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int * /*argc*/, char *** /*argv*/) {
    // The program meets no terminal here: no colours, no pause, no modes.
    const int nowhere = open("/dev/null", O_RDWR);
    if (nowhere < 0 || dup2(nowhere, STDIN_FILENO) < 0 || dup2(nowhere, STDOUT_FILENO) < 0) {
        std::abort();
    }
    close(nowhere);
    consolestart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    lines(bytes);
    keystrokes(bytes);
    entry(bytes);
    wholeruns(bytes, size % 2 == 0);
    return 0;
}
