/*
 * Assembles the server from its options and passes the public calls on to the listener, which does
 * the serving.
 */
#include "server/local_server.h"

#include "server/files.h"
#include "server/game_data.h"
#include "server/game_service.h"
#include "server/store/database.h"
#include "server/transport/listener.h"

namespace Server {

// The order of the members matters. The folder is locked before the database in it is opened, and
// destruction runs backwards: the listener goes while the service it calls still exists, and the
// lock goes last.
struct LocalServer::Parts {
  explicit Parts(const Options& options)
      : lock(options.dataDir),
        data(options.assetsDir, options.settingsPatch),
        database(options.dataDir / "players.db"),
        service(data, database, options),
        listener({.address = options.bindAddress,
                  .port = options.port,
                  .certificateDir = options.plain ? "" : options.dataDir,
                  .cipher = data.cipher,
                  .documentPath = data.tablesPath,
                  .document = data.tablesSealed},
                 service) {}

  FolderLock lock;
  GameData data;
  Database database;
  GameService service;
  Listener listener;
};

// `options` is gone once construction ends, so a part must copy whatever it keeps of it.
LocalServer::LocalServer(Options options) : m_parts(std::make_unique<Parts>(options)) {}

// Defined here because unique_ptr can only delete Parts where that type is complete.
LocalServer::~LocalServer() = default;

std::string LocalServer::Url() const { return m_parts->listener.Url(); }

std::uint16_t LocalServer::Port() const { return m_parts->listener.Port(); }

std::filesystem::path LocalServer::CertificatePath() const { return m_parts->listener.CertificateFile(); }

bool LocalServer::Poll() { return m_parts->listener.Poll(); }

void LocalServer::RunInBackground() { m_parts->listener.RunInBackground(); }

void LocalServer::DropConnections() { m_parts->listener.DropConnections(); }

}  // namespace Server
