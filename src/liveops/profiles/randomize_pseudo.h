#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace dorvent::liveops {

struct PseudoPool;

/// Draws nicknames for the generators. The first one made lasts the run; any later one removes
/// itself.
class RandomizePseudo final : public Component {
 public:
  /// The one that lasts; null before the first is made.
  static Handle<RandomizePseudo> instance();

  /// The empty text when the pool is missing or empty.
  std::string GetRandomPseudo(const PseudoPool* list, int minCharacterCount,
                              int maxCharacterCount) const;
  /// `numberRequired` nicknames, none when the pool is missing or empty. Without duplicates the
  /// lengths are not looked at; a pool too small for that allows duplicates, and says so.
  std::vector<std::string> GetRandomPseudos(const PseudoPool* pool, int numberRequired,
                                            bool allowDuplicates, int minCharacterCount,
                                            int maxCharacterCount) const;

 private:
  void OnCreate() override;
};

}  // namespace dorvent::liveops
