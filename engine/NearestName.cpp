#include "engine/NearestName.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"

namespace engine {
namespace {
/// Edits (insert, delete, change a letter) from a to b.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const bool same = a[i - 1] == b[j - 1];
            const size_t next = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = row[j];
            row[j] = next;
        }
    }
    return row[b.size()];
}
}  // namespace

std::string DidYouMean(std::string_view name, const std::vector<std::string_view>& known) {
    // A third of the name may be wrong, at least two letters: enough for typos, not for guesses.
    const size_t allowed = std::max<size_t>(2, name.size() / 3);
    std::string_view best;
    size_t bestDistance = allowed + 1;
    for (std::string_view candidate : known) {
        const size_t d = EditDistance(name, candidate);
        if (d < bestDistance && d > 0) {
            bestDistance = d;
            best = candidate;
        }
    }
    if (best.empty()) return {};
    return "; did you mean " + std::string(best) + "?";
}

std::vector<std::string_view> KnownComponentNames() {
    std::vector<std::string_view> names;
    for (const ComponentType* t : ComponentRegistry::Get().All()) names.push_back(t->name);
    return names;
}

}  // namespace engine
