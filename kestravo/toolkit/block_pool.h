// Pools of fixed-size blocks: a chunk from the allocator serves many blocks,
// and a pool gives all its chunks back as soon as no block is in use.
#pragma once

#include <cstddef>
#include <cstdint>

namespace toolkit {

class BlockPool {
 public:
  // Blocks are rounded up to a multiple of the pointer size (a free block
  // holds the free-list link); at least one block per chunk.
  BlockPool(uint32_t blockSize, uint32_t perChunk);
  ~BlockPool() { freeAll(); }
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  // A block; blocks of a fresh chunk come from its end towards its start.
  // Raises TOOLERR_NOMEM when no chunk can be had (null if the handler lets
  // the program continue).
  void* alloc();
  // Returns a block; the last one in use takes every chunk with it.
  void free(void* block);
  void freeAll();
  // Threads one more chunk into the free list (false when none can be had).
  bool grow();
  // Raises the blocks per chunk of chunks still to come.
  void reserveChunk(uint32_t perChunk);

  // The block size a request gives.
  static uint32_t roundedSize(uint32_t blockSize);

  uint32_t blockSize() const { return blockSize_; }
  uint32_t perChunk() const { return perChunk_; }
  size_t chunkSize() const { return size_t(blockSize_) * perChunk_ + sizeof(void*); }
  int32_t inUse() const { return inUse_; }
  size_t chunkCount() const;

  int32_t users = 0;  // holders of a shared pool

 private:
  // Each chunk starts with the link to the previous chunk, so that a chunk
  // is freed from its own start whatever the pool's sizes are by then.
  struct Chunk {
    Chunk* previous;
  };
  struct FreeBlock {
    FreeBlock* next;
  };

  int32_t inUse_ = 0;
  Chunk* chunks_ = nullptr;
  FreeBlock* free_ = nullptr;
  uint32_t blockSize_;
  uint32_t perChunk_;
};

// The shared pool of the table with the same rounded block size (its blocks
// per chunk raised to the request), else a new one, entered in the table of
// at most 20 pools when there is room. Every call is one hold.
BlockPool* sharedBlockPool(uint32_t blockSize, uint32_t perChunk);
// Gives one hold back; the last hold deletes the pool and takes it out of
// the table. A pool that found no room in the table has one holder.
void releaseSharedPool(BlockPool* pool);

// Storage offered for rebuilding an object in place.
struct Placement {
  void* storage;
  size_t size;
};

// The storage when the record exists, has an address and holds size bytes;
// else null.
void* allocInPlace(size_t size, const Placement* placement);

}  // namespace toolkit
