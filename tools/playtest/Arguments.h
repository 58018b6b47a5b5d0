#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brimhold {

/// What follows a command's name on its line. Asking for what is not there throws `Mismatch`.
class Arguments {
public:
    /// Makes the driver answer with the command's usage.
    struct Mismatch {};

    explicit Arguments(std::string_view text);

    /// All of it as one name, which may hold spaces.
    const std::string& Whole() const;
    int Count() const { return std::ssize(words); }
    /// Insists on exactly this many words.
    const Arguments& Expect(int count) const;

    const std::string& Word(int index) const;
    bool IsNumber(int index) const;
    double Number(int index) const;

private:
    std::string whole;
    std::vector<std::string> words;
};

}  // namespace brimhold
