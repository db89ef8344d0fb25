/*
 * Makes SQLite see a disk with little room, by a VFS that wraps the system's own and becomes the
 * default. Open puts a wrapper around each real file, and the functions in kMethods pass every
 * call on to it; only Write may refuse, with SQLITE_FULL, when a file in the chosen folder would
 * grow past the capacity. The folder, capacity and count of refusals are in one static Limit,
 * guarded by its mutex, so one LimitedDisk can exist at a time. Connections must be opened after
 * it is made to be limited.
 */
#include "platform/limited_disk.h"

#include <cassert>
#include <limits>
#include <mutex>

#include <sqlite3.h>

namespace dorvent::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kUnlimited = std::numeric_limits<std::uintmax_t>::max();

/// Stays registered once it is, for connections that outlive the LimitedDisk.
struct Limit {
  std::mutex mutex;
  fs::path folder;
  std::uintmax_t capacity = kUnlimited;
  int refusals = 0;
  sqlite3_vfs* real = nullptr;
  sqlite3_vfs vfs{};
};

Limit& limit() {
  static Limit limit;
  return limit;
}

// Measured afresh for each growing write, so room comes back when files shrink or are deleted.
// Only files directly in the folder count, and one whose size cannot be read is passed over.
std::uintmax_t FolderBytes(const fs::path& folder) {
  std::uintmax_t bytes = 0;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::uintmax_t size = entry.file_size(error);
    if (!error) bytes += size;
  }
  return bytes;
}

/// A file of the real system, with the room that its writes take counted.
struct File {
  // Must stay the first member: SQLite knows only this part, and Of casts its pointer back to the
  // whole.
  sqlite3_file base;
  bool limited;
  // The real file lies directly behind this struct, in the same block, which SQLite allocates by
  // the VFS's szOsFile.
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* file) {
  return reinterpret_cast<File*>(file);
}

int Close(sqlite3_file* file) {
  return Of(file)->real()->pMethods->xClose(Of(file)->real());
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return Of(file)->real()->pMethods->xRead(Of(file)->real(), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  sqlite3_file* real = Of(file)->real();
  if (Of(file)->limited) {
    sqlite3_int64 size = 0;
    if (const int result = real->pMethods->xFileSize(real, &size); result != SQLITE_OK) {
      return result;
    }
    // Only bytes past the present end take room. In a file of 8192 bytes, writing 4096 at 8192
    // grows it by 4096, while writing them at 4096 grows it by 0 and passes even on a full disk.
    const sqlite3_int64 growth = offset + amount - size;
    const std::scoped_lock lock(limit().mutex);
    if (growth > 0 && limit().capacity != kUnlimited &&
        FolderBytes(limit().folder) + growth > limit().capacity) {
      ++limit().refusals;
      return SQLITE_FULL;
    }
  }
  return real->pMethods->xWrite(real, buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  return Of(file)->real()->pMethods->xTruncate(Of(file)->real(), size);
}

int Sync(sqlite3_file* file, int flags) {
  return Of(file)->real()->pMethods->xSync(Of(file)->real(), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return Of(file)->real()->pMethods->xFileSize(Of(file)->real(), size);
}

int Lock(sqlite3_file* file, int level) {
  return Of(file)->real()->pMethods->xLock(Of(file)->real(), level);
}

int Unlock(sqlite3_file* file, int level) {
  return Of(file)->real()->pMethods->xUnlock(Of(file)->real(), level);
}

int CheckReservedLock(sqlite3_file* file, int* reserved) {
  return Of(file)->real()->pMethods->xCheckReservedLock(Of(file)->real(), reserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
  return Of(file)->real()->pMethods->xFileControl(Of(file)->real(), operation, argument);
}

int SectorSize(sqlite3_file* file) {
  return Of(file)->real()->pMethods->xSectorSize(Of(file)->real());
}

int DeviceCharacteristics(sqlite3_file* file) {
  return Of(file)->real()->pMethods->xDeviceCharacteristics(Of(file)->real());
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  return Of(file)->real()->pMethods->xShmMap(Of(file)->real(), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return Of(file)->real()->pMethods->xShmLock(Of(file)->real(), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
  Of(file)->real()->pMethods->xShmBarrier(Of(file)->real());
}

int ShmUnmap(sqlite3_file* file, int deleting) {
  return Of(file)->real()->pMethods->xShmUnmap(Of(file)->real(), deleting);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** memory) {
  return Of(file)->real()->pMethods->xFetch(Of(file)->real(), offset, amount, memory);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
  return Of(file)->real()->pMethods->xUnfetch(Of(file)->real(), offset, memory);
}

// Version 3 includes the shared memory methods, which a write-ahead log uses, and the
// memory-mapped reads of Fetch and Unfetch.
const sqlite3_io_methods kMethods{
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  File* counted = Of(file);
  // SQLite calls xClose on any file whose methods are set, even after a failed open. They stay
  // null until the real file is open.
  counted->base.pMethods = nullptr;
  sqlite3_vfs* real = limit().real;
  const int result = real->xOpen(real, name, counted->real(), flags, outFlags);
  if (result != SQLITE_OK) return result;
  // The wrapper offers version 3 for every file and calls the real methods without a check, so
  // they must all be there.
  assert(counted->real()->pMethods->iVersion >= 3);
  const std::scoped_lock lock(limit().mutex);
  // Decided once, at opening. SQLite gives no name for some temporary files, and these are not
  // limited; nor are files in subfolders.
  counted->limited = name && fs::path(name).parent_path() == limit().folder;
  counted->base.pMethods = &kMethods;
  return SQLITE_OK;
}

}  // namespace

LimitedDisk::LimitedDisk(const fs::path& folder, std::uintmax_t room) {
  Limit& state = limit();
  {
    const std::scoped_lock lock(state.mutex);
    assert(state.folder.empty());
    // Open compares paths as text, so links and relative parts are resolved here.
    state.folder = fs::canonical(folder);
    state.refusals = 0;
  }
  // Comes after the folder is set, which it measures, and outside the block above, because it
  // locks the same mutex and that cannot be locked twice by one thread.
  SetRoom(room);
  if (!state.real) {
    state.real = sqlite3_vfs_find(nullptr);
    // The copy keeps the system's functions for deleting, full paths, time and the rest; only
    // opening is replaced.
    state.vfs = *state.real;
    // Room for the wrapper and the real file behind it; with less, the real VFS would write past
    // the end of the block.
    state.vfs.szOsFile = static_cast<int>(sizeof(File)) + state.real->szOsFile;
    state.vfs.zName = "limited-disk";
    state.vfs.pNext = nullptr;
    state.vfs.xOpen = Open;
  }
  // The 1 makes it the default, so connections that name no VFS go through it.
  sqlite3_vfs_register(&state.vfs, 1);
}

LimitedDisk::~LimitedDisk() {
  Limit& state = limit();
  // New connections get the system's VFS again. Files still open keep the wrapper, and the
  // unlimited capacity set below lets their writes through.
  sqlite3_vfs_register(state.real, 1);
  const std::scoped_lock lock(state.mutex);
  state.folder.clear();
  state.capacity = kUnlimited;
}

void LimitedDisk::SetRoom(std::uintmax_t room) {
  const std::scoped_lock lock(limit().mutex);
  // Room counts from what the folder holds now: with 10000 bytes in it, a room of 4096 sets the
  // capacity to 14096. With 0, existing bytes can still be overwritten but no file can grow.
  limit().capacity = FolderBytes(limit().folder) + room;
}

std::uintmax_t LimitedDisk::used() const {
  const std::scoped_lock lock(limit().mutex);
  return FolderBytes(limit().folder);
}

int LimitedDisk::refusals() const {
  const std::scoped_lock lock(limit().mutex);
  return limit().refusals;
}

}  // namespace dorvent::platform
