/*
 * Hands out blocks of one size from larger malloc chunks and recycles them through a free list
 * threaded through the unused blocks themselves. A pool grows by a chunk when the list is empty
 * and returns all its chunks once no block is in use. A small table lets users of equal rounded
 * block size share a pool, counted by its users field.
 */
#include "kestravo/toolkit/block_pool.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "kestravo/toolkit/error.h"

namespace toolkit {

namespace {
constexpr uint32_t word = sizeof(void*);
}

BlockPool::BlockPool(uint32_t blockSize, uint32_t perChunk)
    : blockSize_(roundedSize(blockSize)), perChunk_(std::max(perChunk, 1u)) {}

// A block must hold at least the free-list link and keep the next one aligned to a word: with
// 8-byte pointers, 3 becomes 8 and 20 becomes 24.
uint32_t BlockPool::roundedSize(uint32_t blockSize) { return (std::max(blockSize, word) + word - 1) / word * word; }

bool BlockPool::grow() {
  auto* chunk = static_cast<Chunk*>(std::malloc(chunkSize()));
  if (!chunk) {
    raiseNoMemory();
    return false;
  }
  chunk->previous = chunks_;
  chunks_ = chunk;
  // Each block links to the one before it, the first to the old free list,
  // so the last block of the chunk is handed out first.
  auto* block = reinterpret_cast<unsigned char*>(chunk + 1);
  for (uint32_t i = 0; i < perChunk_; ++i, block += blockSize_) {
    auto* b = reinterpret_cast<FreeBlock*>(block);
    b->next = free_;
    free_ = b;
  }
  return true;
}

void* BlockPool::alloc() {
  // Null is returned only after grow has raised the out-of-memory error.
  if (!free_ && !grow()) return nullptr;
  FreeBlock* block = free_;
  free_ = block->next;
  ++inUse_;
  return block;
}

void BlockPool::free(void* block) {
  if (!block) return;
  // The last block back releases every chunk, so it need not join the free list.
  if (--inUse_ <= 0) {
    freeAll();
    return;
  }
  auto* b = static_cast<FreeBlock*>(block);
  b->next = free_;
  free_ = b;
}

// Blocks still handed out become invalid with their chunks.
void BlockPool::freeAll() {
  while (chunks_) {
    Chunk* previous = chunks_->previous;
    std::free(chunks_);
    chunks_ = previous;
  }
  free_ = nullptr;
  inUse_ = 0;
}

// Only raises the count, and only chunks made from now on follow it.
void BlockPool::reserveChunk(uint32_t perChunk) { perChunk_ = std::max(perChunk_, perChunk); }

size_t BlockPool::chunkCount() const {
  size_t n = 0;
  for (const Chunk* c = chunks_; c; c = c->previous) ++n;
  return n;
}

namespace {
std::array<BlockPool*, 20> sharedPools{};
size_t sharedCount = 0;
}  // namespace

BlockPool* sharedBlockPool(uint32_t blockSize, uint32_t perChunk) {
  const uint32_t size = BlockPool::roundedSize(blockSize);
  const auto end = sharedPools.begin() + sharedCount;
  auto found = std::find_if(sharedPools.begin(), end, [&](const BlockPool* p) { return p->blockSize() == size; });
  BlockPool* pool;
  if (found != end) {
    pool = *found;
    pool->reserveChunk(perChunk);
  } else {
    pool = new BlockPool(blockSize, perChunk);
    // With the table full the new pool still works, but later requests cannot find it.
    if (sharedCount < sharedPools.size()) sharedPools[sharedCount++] = pool;
  }
  ++pool->users;
  return pool;
}

void releaseSharedPool(BlockPool* pool) {
  if (!pool || --pool->users > 0) return;
  const auto end = sharedPools.begin() + sharedCount;
  auto found = std::find(sharedPools.begin(), end, pool);
  if (found != end) {
    // Closes the gap, since the searches expect the first sharedCount entries to be filled.
    std::copy(found + 1, end, found);
    sharedPools[--sharedCount] = nullptr;
  }
  delete pool;
}

void* allocInPlace(size_t size, const Placement* placement) {
  if (!placement || !placement->storage || placement->size < size) return nullptr;
  return placement->storage;
}

}  // namespace toolkit
