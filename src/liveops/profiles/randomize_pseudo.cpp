/*
 * Keeps one RandomizePseudo for the run and draws nicknames from the pool that a caller passes.
 * OnCreate puts the first instance into the shared LastingInstance, where instance() finds it.
 * GetRandomPseudos either draws independently through GetRandomPseudo or, for distinct names,
 * removes them from a copy of the pool.
 */
#include "liveops/profiles/randomize_pseudo.h"

#include "engine/math/random.h"
#include "liveops/profiles/pseudo_pool.h"

namespace dorvent::liveops {
namespace {

struct LastingInstance {
  Handle<RandomizePseudo> instance;
};

}  // namespace

Handle<RandomizePseudo> RandomizePseudo::instance() {
  return Shared<LastingInstance>().instance;
}

void RandomizePseudo::OnCreate() {
  Handle<RandomizePseudo>& lasting = Shared<LastingInstance>().instance;
  // A second instance leaves the stored handle alone, so instance() goes on returning the first.
  if (lasting && &*lasting != this) {
    object().Destroy();
    return;
  }
  lasting = this;
  object().SetParent(nullptr);
  object().KeepAcrossLoads();
}

std::string RandomizePseudo::GetRandomPseudo(const PseudoPool* list, int minCharacterCount,
                                             int maxCharacterCount) const {
  if (!list || list->_strings.empty()) return {};
  return list->GetRandomString(minCharacterCount, maxCharacterCount);
}

std::vector<std::string> RandomizePseudo::GetRandomPseudos(const PseudoPool* pool,
                                                           int numberRequired, bool allowDuplicates,
                                                           int minCharacterCount,
                                                           int maxCharacterCount) const {
  std::vector<std::string> pseudos;
  if (!pool || numberRequired < 1 || pool->_strings.empty()) return pseudos;
  // A pool of 5 asked for 8 goes on to the branch with duplicates and still returns 8.
  if (std::ssize(pool->_strings) < numberRequired && !allowDuplicates) {
    Log("Not enough element in {} to have no duplicate", pool->name);
    allowDuplicates = true;
  }
  if (allowDuplicates) {
    for (int k = 0; k < numberRequired; ++k) {
      pseudos.push_back(GetRandomPseudo(pool, minCharacterCount, maxCharacterCount));
    }
    return pseudos;
  }
  // The pool has at least numberRequired entries here, so the copy cannot run empty: 3 draws from
  // 5 entries see sizes 5, 4 and 3.
  std::vector<std::string> left = pool->_strings;
  for (int k = 0; k < numberRequired; ++k) {
    const int drawn = Rng().Range(0, static_cast<int>(left.size()));
    pseudos.push_back(std::move(left[drawn]));
    left.erase(left.begin() + drawn);
  }
  return pseudos;
}

}  // namespace dorvent::liveops
