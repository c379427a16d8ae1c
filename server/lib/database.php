<?php
// Connections to the times' database through PDO, the same on every back end: UTF-8 on the
// connection whatever the DSN says, native prepared statements, a time-out, and work that a
// deadlock or a busy database interrupted tried again. The request scripts connect with the
// web account and never create anything; server/bin/migrate connects with an account that
// may create tables (and, for SQLite, may create the file).
declare(strict_types=1);

require_once __DIR__ . '/config.php';

const CONNECT_TIMEOUT_SECONDS = 5;
const BUSY_TIMEOUT_MS = 5000;
const TRANSIENT_ATTEMPTS = 5;

function open_database(array $config, bool $forMigration = false): PDO
{
    $driver = dsn_driver($config['dsn']);
    if (!in_array($driver, PDO::getAvailableDrivers(), true)) {
        throw new PDOException("PHP has no PDO driver \"$driver\" (install php-sqlite3, php-pgsql or php-mysql)");
    }
    $options = [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION, PDO::ATTR_TIMEOUT => CONNECT_TIMEOUT_SECONDS];
    // A web server's worker keeps its connection from request to request: logging in (SCRAM
    // on PostgreSQL) costs more than the upload itself. PDO rolls back whatever a request
    // leaves open. migrate always connects afresh.
    if (!$forMigration && $config['persistent'] && $driver !== 'sqlite') {
        $options[PDO::ATTR_PERSISTENT] = true;
    }
    $user = $config['user'];
    $password = $config['password'];
    if ($forMigration && $config['migrate_user'] !== null) {
        $user = $config['migrate_user'];
        $password = $config['migrate_password'];
    }
    if ($driver === 'sqlite') {
        // A request that finds no database says so instead of leaving an empty file behind.
        $options[PDO::SQLITE_ATTR_OPEN_FLAGS] = $forMigration
            ? PDO::SQLITE_OPEN_READWRITE | PDO::SQLITE_OPEN_CREATE
            : PDO::SQLITE_OPEN_READWRITE;
        if ($forMigration && !is_dir($config['data'])) {
            mkdir($config['data'], 0770, true);
        }
    }
    if ($driver === 'mysql') {
        // Whatever charset the DSN names (or none, which is latin1 on many servers), the bytes
        // of a name are stored and compared as sent.
        $options[PDO::MYSQL_ATTR_INIT_COMMAND] = 'SET NAMES utf8mb4 COLLATE utf8mb4_bin';
        $options[PDO::ATTR_EMULATE_PREPARES] = false;
    }
    $db = new PDO($config['dsn'], $user, $password, $options);
    if ($driver === 'sqlite') {
        $db->exec('PRAGMA busy_timeout = ' . BUSY_TIMEOUT_MS);
    } elseif ($driver === 'pgsql') {
        $db->exec("SET client_encoding TO 'UTF8'");
    }
    return $db;
}

// A failure that the same work may not meet a moment later: a deadlock, a serialization
// failure, a lock wait that ran out, a busy SQLite file.
function is_transient(PDOException $e): bool
{
    $state = (string) ($e->errorInfo[0] ?? $e->getCode());
    $code = (int) ($e->errorInfo[1] ?? 0);
    return in_array($state, ['40001', '40P01'], true)
        || in_array($code, [1205, 1213], true)
        || str_contains($e->getMessage(), 'database is locked');
}

// Runs work in a transaction, again after a transient failure (a few times, waiting a little
// longer each time); answers what work answers. On SQLite the transaction takes the write
// lock as it begins: one that read first and wrote later could find the file changed under it
// and fail with "database is locked" however long it waited.
function in_transaction(PDO $db, callable $work): mixed
{
    $sqlite = $db->getAttribute(PDO::ATTR_DRIVER_NAME) === 'sqlite';
    for ($attempt = 1; ; ++$attempt) {
        try {
            $sqlite ? $db->exec('BEGIN IMMEDIATE') : $db->beginTransaction();
            $result = $work($db);
            $sqlite ? $db->exec('COMMIT') : $db->commit();
            return $result;
        } catch (PDOException $e) {
            roll_back($db, $sqlite);
            if ($attempt >= TRANSIENT_ATTEMPTS || !is_transient($e)) {
                throw $e;
            }
            usleep(random_int(5000, 20000) * $attempt);
        }
    }
}

// PDO does not see a transaction begun by a statement of its own (SQLite's BEGIN IMMEDIATE).
function roll_back(PDO $db, bool $sqlite): void
{
    if ($sqlite) {
        try {
            $db->exec('ROLLBACK');
        } catch (PDOException) {
            // Nothing was open: the failure came before BEGIN took the lock.
        }
    } elseif ($db->inTransaction()) {
        $db->rollBack();
    }
}

// A connection the server has dropped: restarted, or the worker's session ended from outside.
// A persistent connection only finds out on its next statement.
function is_connection_lost(PDOException $e): bool
{
    $state = (string) ($e->errorInfo[0] ?? $e->getCode());
    return in_array($state, ['57P01', '57P02', '57P03', '08000', '08003', '08006', '08007'], true)
        || in_array((int) ($e->errorInfo[1] ?? 0), [2006, 2013], true)
        || preg_match('/server closed the connection|no connection to the server|terminating connection|'
            . 'server has gone away|Lost connection/i', $e->getMessage()) === 1;
}

// Runs work on the web account's connection; when the server had dropped the connection, once
// more on a new one, so that a database restart costs no upload.
function with_store(array $config, callable $work): mixed
{
    try {
        return $work(open_database($config));
    } catch (PDOException $e) {
        if (!is_connection_lost($e)) {
            throw $e;
        }
        error_log('leaderboard: the database connection was lost; connecting again');
        return $work(open_database($config));
    }
}

// The log line for a database that failed a request: what went wrong and, when the tables
// are not there, what the host has to do.
function database_failure(string $script, Throwable $e): string
{
    $line = "$script: " . $e->getMessage();
    if (preg_match('/no such table|does not exist|doesn\'t exist|unable to open database/i', $e->getMessage()) === 1) {
        $line .= ' (is the database set up? run server/bin/migrate)';
    }
    return $line;
}
