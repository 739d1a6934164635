// The words of one script line, taken from the front. Whatever is missing or malformed throws.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A script line that does not hold.
struct PlayFailure final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Arguments final {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }
    std::string Word();
    double Number();
    // Takes the next word only when it is a number.
    std::optional<double> TryNumber();
    // A number that is not negative.
    double Seconds();
    // All that is left, without the double quotes around it if it has them.
    std::string Text();
    // All that is left, as written.
    std::string Rest();
    void ExpectEnd() const;

private:
    std::string_view rest;
};
