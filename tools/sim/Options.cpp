/*
 * Parses the command line into Options in two stages. ParseCommandLine takes one flag at a time
 * and ReadFlag stores its value, drawing it from the same cursor in Parser, so a flag and its
 * value are consumed together. Once all arguments are read, CheckCombination tests the rules that
 * involve several flags, which lets flags come in any order. The first mistake ends the parse with
 * its message.
 */
#include "tools/sim/Options.h"

#include <charconv>
#include <cmath>

namespace sim {
namespace {

template <typename Number>
bool ParseNumber(const std::string& text, Number& out) {
    // The whole text must be used up: "12x" stops at the x and fails. from_chars also takes no
    // leading space or plus sign, and ignores the locale.
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

// Holds a reference to the arguments, so the vector must outlive it. next is the index of the
// first argument not yet consumed.
struct Parser {
    const std::vector<std::string>& args;
    size_t next = 0;
    std::string error;
    bool sawStore = false, sawMemoryStore = false;

    const std::string* value(const std::string& flag) {
        if (next >= args.size()) {
            error = flag + " needs a value";
            return nullptr;
        }
        return &args[next++];
    }
    // Number is deduced from both out and min, so the minimum must have exactly the type of the
    // target, as in uint64_t{0} for the seed.
    template <typename Number>
    bool number(const std::string& flag, Number& out, Number min) {
        const std::string* v = value(flag);
        if (!v) return false;
        // Written as a negation so that NaN, which from_chars can read from "nan", is refused as
        // well.
        if (!ParseNumber(*v, out) || !(out >= min)) {
            error = flag + ": \"" + *v + "\" is not a valid number here";
            return false;
        }
        return true;
    }
    bool text(const std::string& flag, std::string& out) {
        const std::string* v = value(flag);
        // A missing value already has its message from value(); this one is for a value that is
        // there but empty.
        if (v && v->empty()) error = flag + " needs a non-empty value";
        if (!v || v->empty()) return false;
        out = *v;
        return true;
    }
};

// Returns false only with p.error set, which the caller passes on. Switches without a value return
// the true they assign.
bool ReadFlag(Parser& p, const std::string& flag, Options& o) {
    if (flag == "--content") return p.text(flag, o.contentRoot);
    if (flag == "--scene") return p.text(flag, o.scene);
    if (flag == "--frames") return p.number(flag, o.frames, 0);
    if (flag == "--dt") {
        if (!p.number(flag, o.dt, 0.f)) return false;
        // number() accepts its minimum, so 0 gets this far, and so does "inf"; both are refused
        // here.
        if (o.dt > 0 && std::isfinite(o.dt)) return true;
        p.error = "--dt must be a number of seconds above 0";
        return false;
    }
    if (flag == "--input") return p.text(flag, o.inputFile);
    if (flag == "--store") return p.sawStore = true, p.text(flag, o.storePath);
    // Changes nothing in Options, where an empty storePath already means a memory store. It is
    // noted only for the check against --store.
    if (flag == "--memory-store") return p.sawMemoryStore = true;
    if (flag == "--seed") return p.number(flag, o.seed, uint64_t{0});
    if (flag == "--every") return p.number(flag, o.every, 1);
    if (flag == "--screenshot") return p.text(flag, o.screenshotFile);
    if (flag == "--at-frame") return p.number(flag, o.screenshotFrame, 0);
    if (flag == "--dump-store") return p.text(flag, o.dumpStorePath);
    if (flag == "--autopilot") return o.autopilot = true;
    if (flag == "--help" || flag == "-h") return o.help = true;
    if (flag == "--describe") return o.describe = true;
    if (flag == "--watch") {
        std::string probe;
        if (!p.text(flag, probe)) return false;
        // May be repeated; the probes keep the order of the command line.
        o.watches.push_back(probe);
        return true;
    }
    p.error = "unknown option \"" + flag + "\"";
    return false;
}

// Returns the message of the first rule broken, or an empty string when the options fit together.
std::string CheckCombination(const Parser& p, const Options& o) {
    if (p.sawStore && p.sawMemoryStore) return "--store and --memory-store exclude each other";
    // The frame stays -1 unless --at-frame is given, so the two sides differ exactly when one flag
    // comes without the other.
    if (o.screenshotFile.empty() != (o.screenshotFrame < 0)) return "--screenshot and --at-frame go together";
    // Without a scene, a store dump or a description is enough work for a run, and --content is
    // not needed.
    if (!o.runsScene()) {
        if (o.dumpStorePath.empty() && !o.describe) return "--scene is required";
        return "";
    }
    if (o.contentRoot.empty()) return "--content is required";
    // The last frame itself is allowed: with --frames 10, --at-frame 10 passes and 11 fails.
    if (o.screenshotFrame > o.frames) return "--at-frame is after the last frame";
    return "";
}

}  // namespace

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options options;
    Parser parser{args};
    while (parser.next < args.size()) {
        const std::string& flag = args[parser.next++];
        if (!ReadFlag(parser, flag, options)) {
            error = parser.error;
            return std::nullopt;
        }
        // Help ends the parse at once: later arguments are not read and the combination rules are
        // not applied, so --help works alone.
        if (options.help) return options;
    }
    error = CheckCombination(parser, options);
    if (!error.empty()) return std::nullopt;
    return options;
}

const char* UsageText() {
    return "usage: kestro-sim --content DIR --scene NAME --frames N [--dt S] [--input FILE]\n"
           "                  [--store PATH | --memory-store] [--seed N] [--watch PROBE]... [--every K]\n"
           "                  [--screenshot FILE --at-frame N] [--dump-store PATH] [--autopilot]\n"
           "       kestro-sim --dump-store PATH\n"
           "       kestro-sim --describe   (every component with its fields, types and defaults, as JSON)\n"
           "probes: pos:OBJ vel:OBJ active:OBJ field:OBJ.Component.field state:NAME enemy:OBJ.STATE time\n"
           "        saved:int|float|string|bool:KEY scene water:OBJ weapon:OBJ power:NAME\n"
           "        power:magnet emitter:OBJ objects count:NAME enabled:OBJ.Component rot:OBJ scale:OBJ\n"
           "        anim:OBJ.parameter sound:OBJ weaponuse:N attack:N\n";
}

}  // namespace sim
