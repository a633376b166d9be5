// Runs code with std::cin reading from a string and std::cout writing into
// one, so that the program's dialogue can be checked byte for byte.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

class Redirect {
  public:
    explicit Redirect(const std::string &input = "")
        : in_(input), oldin_(std::cin.rdbuf(in_.rdbuf())), oldout_(std::cout.rdbuf(out_.rdbuf())) {}
    ~Redirect() {
        std::cin.rdbuf(oldin_);
        std::cout.rdbuf(oldout_);
    }
    Redirect(const Redirect &) = delete;
    Redirect &operator=(const Redirect &) = delete;

    std::string output() const {
        return out_.str();
    }
    // What the program has not read.
    std::string unread() {
        std::string rest;
        std::getline(in_, rest, '\0');
        return rest;
    }

  private:
    std::istringstream in_;
    std::ostringstream out_;
    std::streambuf *oldin_;
    std::streambuf *oldout_;
};
