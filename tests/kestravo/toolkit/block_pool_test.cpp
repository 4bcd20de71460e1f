// Block pools: sizes, hand-out order within a chunk, chunks going with the
// last block, the shared-pool table and placement in given storage.
#include <gtest/gtest.h>

#include <vector>

#include "kestravo/toolkit/block_pool.h"

using namespace toolkit;

namespace {

constexpr size_t P = sizeof(void*);

TEST(BlockPool, SizesRoundUpToThePointerSize) {
  BlockPool empty(0, 0);
  EXPECT_EQ(empty.blockSize(), P);
  EXPECT_EQ(empty.perChunk(), 1u);
  EXPECT_EQ(empty.chunkSize(), 2 * P);
  BlockPool five(5, 30);
  EXPECT_EQ(five.blockSize(), 8u);  // 5 rounded up to 8 for 4- and 8-byte pointers alike
  EXPECT_EQ(five.chunkSize(), 8 * 30 + P);
  EXPECT_EQ(BlockPool(17, 2).blockSize(), P == 8 ? 24u : 20u);
}

TEST(BlockPool, BlocksComeFromTheEndOfAFreshChunkAndItGoesWithTheLast) {
  BlockPool pool(12, 30);
  const ptrdiff_t size = pool.blockSize();
  auto* a = static_cast<char*>(pool.alloc());
  auto* b = static_cast<char*>(pool.alloc());
  auto* c = static_cast<char*>(pool.alloc());
  EXPECT_EQ(a - b, size);
  EXPECT_EQ(b - c, size);
  EXPECT_EQ(pool.chunkCount(), 1u);
  {
    // The rest of the chunk continues downwards; the 31st block needs a new chunk.
    BlockPool other(12, 30);
    char* first = static_cast<char*>(other.alloc());
    for (int i = 1; i < 30; ++i) EXPECT_EQ(static_cast<char*>(other.alloc()), first - i * size);
    EXPECT_EQ(other.chunkCount(), 1u);
    other.alloc();
    EXPECT_EQ(other.chunkCount(), 2u);
  }
  EXPECT_EQ(pool.inUse(), 3);
  pool.free(b);
  EXPECT_EQ(pool.alloc(), b);  // the free list hands back the last returned block
  pool.free(a);
  pool.free(b);
  EXPECT_EQ(pool.chunkCount(), 1u);
  pool.free(c);
  EXPECT_EQ(pool.chunkCount(), 0u);
  EXPECT_EQ(pool.inUse(), 0);
}

TEST(BlockPool, FullChunkAddsAnotherAndGrowAndFreeAllManageChunks) {
  BlockPool pool(8, 2);
  std::vector<void*> blocks;
  for (int i = 0; i < 5; ++i) blocks.push_back(pool.alloc());
  EXPECT_EQ(pool.chunkCount(), 3u);
  for (size_t i = 0; i < blocks.size(); ++i)
    for (size_t j = i + 1; j < blocks.size(); ++j) EXPECT_NE(blocks[i], blocks[j]);
  EXPECT_TRUE(pool.grow());
  EXPECT_EQ(pool.chunkCount(), 4u);
  pool.freeAll();
  EXPECT_EQ(pool.chunkCount(), 0u);
  EXPECT_EQ(pool.inUse(), 0);
  EXPECT_NE(pool.alloc(), nullptr);
  EXPECT_EQ(pool.chunkCount(), 1u);
}

TEST(BlockPool, SharedPoolsAreFoundByRoundedSizeAndLiveWhileHeld) {
  BlockPool* a = sharedBlockPool(2 * P - 1, 4);
  BlockPool* b = sharedBlockPool(2 * P, 10);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->users, 2);
  EXPECT_EQ(a->perChunk(), 10u);  // raised to the larger request
  void* x = a->alloc();
  releaseSharedPool(a);
  EXPECT_EQ(sharedBlockPool(2 * P, 1), b);  // still in the table
  releaseSharedPool(b);
  b->free(x);
  releaseSharedPool(b);  // the last hold: pool deleted and out of the table

  // Twenty sizes fill the table; the 21st pool belongs to its one user.
  std::vector<BlockPool*> held;
  for (uint32_t i = 1; i <= 20; ++i) held.push_back(sharedBlockPool(uint32_t(P) * (100 + i), 1));
  BlockPool* lone = sharedBlockPool(uint32_t(P) * 500, 1);
  BlockPool* other = sharedBlockPool(uint32_t(P) * 500, 1);
  EXPECT_NE(lone, other);
  EXPECT_EQ(lone->users, 1);
  releaseSharedPool(lone);
  releaseSharedPool(other);
  // Freeing a table entry makes room for a new size.
  releaseSharedPool(held.back());
  held.pop_back();
  BlockPool* fits = sharedBlockPool(uint32_t(P) * 600, 1);
  EXPECT_EQ(sharedBlockPool(uint32_t(P) * 600, 1), fits);
  releaseSharedPool(fits);
  releaseSharedPool(fits);
  for (BlockPool* p : held) releaseSharedPool(p);
}

TEST(Placement, GivesTheStorageOnlyWhenItIsThereAndLargeEnough) {
  char storage[16];
  const Placement record{storage, sizeof storage};
  const Placement noAddress{nullptr, 64};
  EXPECT_EQ(allocInPlace(16, &record), storage);
  EXPECT_EQ(allocInPlace(17, &record), nullptr);
  EXPECT_EQ(allocInPlace(1, &noAddress), nullptr);
  EXPECT_EQ(allocInPlace(1, nullptr), nullptr);
}

}  // namespace
