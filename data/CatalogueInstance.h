#pragma once
#include <memory>

/// The one loaded copy of the catalogue `T` (which has `static T Load()`): loaded on first
/// use, then `afterFirstLoad` runs once on it. Saved progress installs its seeding there, so
/// catalogues do not reach up into saved progress.
template <typename T>
class CatalogueInstance {
  public:
    static const T& Get() {
        if (!loaded_) {
            // Set before the hook runs: seeding reads the catalogue again.
            loaded_ = std::make_unique<T>(T::Load());
            ++loads_;
            if (afterFirstLoad) afterFirstLoad(*loaded_);
        }
        return *loaded_;
    }
    /// Forgets the loaded copy; the next Get() loads again and runs the hook again.
    static void Reset() { loaded_.reset(); }
    /// Loads so far: what a reader of the catalogue keeps to notice a reload (a new copy may
    /// sit at the address of the old one).
    static unsigned loads() { return loads_; }

    static inline void (*afterFirstLoad)(const T& catalogue) = nullptr;

  private:
    static inline std::unique_ptr<T> loaded_;
    static inline unsigned loads_ = 0;
};
