/* The contract between the KELDO host program and a plug-in library.
 *
 * Plain C so that no C++ object crosses the boundary: each plug-in links its
 * own copy of the platform and framework layers. The host calls, in order:
 * DBSync once with its open database, a window export any number of times,
 * LibExit, then unloads the library. */
#ifndef KELDO_HOST_H
#define KELDO_HOST_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct sqlite3;

#define KELDO_DB_HANDLE_MAGIC 0x4B454C44u /* "KELD" */
#define KELDO_DB_HANDLE_VERSION 1u

/* The database handle the host passes to DBSync: its open connection to the
 * KELDO database and what it knows of the session. The host owns it and
 * keeps it alive until after LibExit. */
typedef struct keldo_db_handle {
  uint32_t magic;           /* KELDO_DB_HANDLE_MAGIC */
  uint32_t version;         /* KELDO_DB_HANDLE_VERSION */
  struct sqlite3* connection;
  const char* database_user; /* the user the host logged in as */
} keldo_db_handle;

/* Only the second argument is read; the others are accepted and ignored.
 * A handle that is not a keldo_db_handle of this version is refused: the
 * export throws a std::exception (the host reports its what()). */
typedef void (*keldo_dbsync_fn)(void* unused1, void* db_handle, void* unused3);
typedef void (*keldo_libexit_fn)(void);
/* Window exports: the first argument is ignored, the second is the modal flag. */
typedef void (*keldo_window_export_fn)(void* unused, int modal);

#define KELDO_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
}
#endif

#endif
