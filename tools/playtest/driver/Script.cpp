/*
 * Plays a text script on the driver, one command a line. The first word of a line picks a function
 * from a table, which takes its own arguments from the words that remain and calls the driver.
 * Blank lines and those starting with # are passed over. The first error ends the script and is
 * thrown on with the number and text of its line.
 */
#include "playtest/driver/Script.h"

#include "playtest/driver/Driver.h"

#include <cctype>
#include <iomanip>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

namespace Playtest {
namespace {

/// The words of one line, taken from the left. Double quotes keep a word with spaces together.
class Words {
public:
    explicit Words(const std::string& line) : rest(line) {}

    // Skips blanks before it looks, so spaces at the end of a line do not count as another word.
    bool AtEnd() { return (rest >> std::ws).eof(); }

    std::string Word() {
        std::string word;
        if (!(rest >> std::quoted(word)))
            throw Failure("A word is missing");
        return word;
    }

    double Number() {
        double number = 0;
        if (!(rest >> number))
            throw Failure("A number is missing");
        return number;
    }

    double NumberOr(double otherwise) { return AtEnd() ? otherwise : Number(); }

    /// A name, or two numbers.
    Spot Place() {
        // The first character decides: `540 300` is a point and `EnemyCard` a name. A name that
        // begins with a digit has to be quoted. At the end of the line, Word reports what is
        // missing.
        if (AtEnd() || (std::isdigit(rest.peek()) == 0 && rest.peek() != '-'))
            return Word();
        // Read in a statement of its own, because the order in which a call evaluates its
        // arguments is not fixed.
        const double x = Number();
        return Engine::Vec2(x, Number());
    }

    // Takes the text as it stands, quotes included, and drops only the blanks before it.
    std::string Remainder() {
        std::string text;
        std::getline(rest >> std::ws, text);
        return text;
    }

private:
    std::istringstream rest;
};

/// What a command works with.
struct Line {
    Driver& game;
    Words words;
    std::ostream& output;
};

void Hold(Line& line) {
    const Spot spot = line.words.Place();
    line.game.Hold(spot, line.words.NumberOr(1.0));
}

void Drag(Line& line) {
    // Read first for the same reason as the x of a point: both places come from the same words.
    const Spot from = line.words.Place();
    line.game.Drag(from, line.words.Place());
}

void Flick(Line& line) {
    const Spot from = line.words.Place();
    line.game.Flick(from, line.words.Place());
}

void Until(Line& line) {
    const std::string name = line.words.Word();
    line.game.Until(name, line.words.NumberOr(Hands::DefaultPatience));
}

void StartBattle(Line& line) {
    Driver::Battle battle;
    battle.world = static_cast<int>(line.words.Number());
    battle.level = static_cast<int>(line.words.Number());
    battle.hero = static_cast<Content::HeroID>(line.words.NumberOr(static_cast<int>(battle.hero)));
    // Dice in the script replace the default pair instead of joining it. They come after the hero,
    // so a line that names dice must name the hero too.
    if (!line.words.AtEnd())
        battle.dice.clear();
    while (!line.words.AtEnd())
        battle.dice.push_back(static_cast<int>(line.words.Number()));
    line.game.StartBattle(battle);
}

// The count is kept inside the function and falls by one per cue. With 2 it answers no, no, yes:
// two cues are followed and the third stays on the screen.
void Follow(Line& line) {
    if (line.words.AtEnd())
        line.game.FollowTutorials();
    else
        line.game.FollowTutorials([left = static_cast<int>(line.words.Number())]() mutable { return left-- <= 0; });
}

void PrintFaults(Line& line) {
    for (const std::string& fault : line.game.VisibleFaults())
        line.output << fault << '\n';
}

const std::map<std::string, void (*)(Line&)> Commands{
    {"tap", [](Line& line) { line.game.Tap(line.words.Place()); }},
    {"hold", Hold},
    {"drag", Drag},
    {"flick", Flick},
    {"press", [](Line& line) { line.game.Press(line.words.Place()); }},
    {"move", [](Line& line) { line.game.MoveTo(line.words.Place()); }},
    {"release", [](Line& line) { line.game.Release(); }},
    {"scroll", [](Line& line) { line.game.ScrollTo(line.words.Word()); }},
    {"type", [](Line& line) { line.game.Type(line.words.Remainder()); }},
    {"back", [](Line& line) { line.game.Back(); }},
    {"wait", [](Line& line) { line.game.Wait(line.words.Number()); }},
    {"until", Until},
    {"menu", [](Line& line) { line.game.ReachMenu(); }},
    {"battle", StartBattle},
    {"play", [](Line& line) { line.game.PlayMoves(static_cast<int>(line.words.Number())); }},
    {"follow", Follow},
    {"shot", [](Line& line) { line.game.Shot(line.words.Word()); }},
    {"tree", [](Line& line) { line.output << line.game.Tree(); }},
    {"faults", PrintFaults},
    {"restart", [](Line& line) { line.game.Restart(line.words.NumberOr(0.0)); }},
};

void Run(Line line) {
    if (line.words.AtEnd())
        return;
    const std::string name = line.words.Word();
    if (name.starts_with('#'))
        return;
    const auto command = Commands.find(name);
    if (command == Commands.end())
        throw Failure("There is no such command");
    command->second(line);
    // Checked only after the command has run, since each command decides how many words it takes.
    // A line with a word too many still acts before it fails.
    if (!line.words.AtEnd())
        throw Failure("\"{}\" is left over", line.words.Remainder());
}

} // namespace

void RunScript(Driver& game, std::istream& script, std::ostream& output) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        // Counts blank lines and comments too, so the number matches the script in an editor.
        ++number;
        try {
            Run({game, Words(text), output});
        } catch (const std::exception& error) {
            throw Failure("Line {}, {}: {}", number, text, error.what());
        }
        // Shows what a command printed before the next one starts, which may take long.
        output.flush();
    }
}

} // namespace Playtest
