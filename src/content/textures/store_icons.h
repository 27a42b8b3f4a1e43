#pragma once

#include "engine/render/texture.h"
#include "hideout/zem_store_library.h"

namespace lf {

inline constexpr int kStoreItemsPerCategory = 6;

/// The picture of an item of the store: a burglar's head, a floor or a notebook.
TexturePtr StoreIcon(ZemStoreItemCategory category, int index);

}  // namespace lf
