#include "app/CommandLine.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "core/Prelude.h"
#include "engine/base/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/FailureBox.h"

namespace brimhold {
namespace {

constexpr int ShortestSide = 100;
constexpr int LongestSide = 8192;
/// The end of the year 9999.
constexpr double LatestUtc = 253402300799;
constexpr int FailureExitCode = 1;
constexpr int UsageExitCode = 2;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    const bool valid = error == std::errc{} && end == text.end() && side >= ShortestSide && side <= LongestSide;
    return valid ? std::optional(side) : std::nullopt;
}

PixelSize ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const std::optional<int> width = ParseSide(sides.front()), height = ParseSide(sides.back());
    if (sides.size() == 2 && width && height) return {*width, *height};
    throw CLI::ValidationError(
        "--size", fmt::format("'{}' is not WIDTHxHEIGHT with both from {} to {}", text, ShortestSide, LongestSide));
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description, LaunchOptions& options)
    : parser(std::make_unique<CLI::App>(description, program)), options(options) {
    const auto setSize = [&options](const std::string& text) { options.windowSize = ParseSize(text); };
    parser->add_option("--data-dir", options.dataFolder, "Keep the player's files in this folder")->option_text("DIR");
    parser->add_option_function<std::string>("--size", setSize, "The window's size in pixels (540x960)")
        ->option_text("WxH");
    parser->add_option("--scene", options.scene, "Start in this scene instead of the game's first")
        ->option_text("NAME");
    parser->add_flag("--dev", options.run.developerMode, "Developer mode: keys, test panels and the log");
    parser->set_version_flag("--version", fmt::format("{} {}", program, Application::Version()));
}

CommandLine::~CommandLine() = default;

void CommandLine::AddScriptOptions(std::string& script) {
    const auto setUtc = [this](double utc) {
        if (!(utc >= 0 && utc <= LatestUtc)) throw CLI::ValidationError("--utc", "not a time from 1970 to 9999");
        options.run.simulatedUtc = utc;
    };
    parser->add_option("--seed", options.run.seed, "Seeds the random generator (1)")->option_text("N");
    parser->add_option_function<double>("--utc", setUtc, "Starts the wall clock this long after 1970")
        ->option_text("SECONDS");
    parser->add_option("SCRIPT", script, "A file of commands, or - for standard input")->required();
}

int CommandLine::Run(int argumentCount, char** arguments, const std::function<void()>& program) {
    try {
        parser->parse(argumentCount, arguments);
        program();
        return 0;
    } catch (const CLI::Success& request) {
        return parser->exit(request);
    } catch (const CLI::ParseError& mistake) {
        return Fail(fmt::format("{} (see --help)", mistake.what()), UsageExitCode);
    } catch (const std::exception& failure) {
        return Fail(failure.what(), FailureExitCode);
    }
}

int CommandLine::Fail(std::string reason, int exitCode) const {
    std::ranges::replace(reason, '\n', ' ');
    fmt::print(stderr, "{}: {}\n", parser->get_name(), reason);
    // A mistake in the options comes from someone who typed them, and who reads standard error.
    if (!boxTitle.empty() && exitCode == FailureExitCode) {
        std::fflush(stderr);
        FailureBox::Show(boxTitle, fmt::format("The game has to close: {}.", reason));
    }
    return exitCode;
}

}  // namespace brimhold
