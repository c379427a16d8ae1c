<?php
// A fresh database for one test on the back end it names, set up as a host would: on
// PostgreSQL and MariaDB (started by database-servers.sh, which wrote the file named by
// QX_TEST_DATABASES) a database of its own that the migrate account may change and the web
// account may only read, insert into and update; then server/bin/migrate, run as the migrate
// account. Answers the settings the service runs with (the web account's).
//
// From the command line, for the game's tests and the load benchmark:
//   php databases.php BACKEND SQLITE_FOLDER [--no-migrate]
// prints the service's settings as KEY=VALUE lines; exit status 1 with the reason on failure.
declare(strict_types=1);

const BACKENDS = ['sqlite', 'pgsql', 'mysql'];

// The servers' ports and passwords, from database-servers.sh's servers.env.
function database_servers(): array
{
    $file = getenv('QX_TEST_DATABASES') ?: '';
    $lines = $file === '' ? false : @file($file, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES);
    if ($lines === false) {
        throw new RuntimeException('the database servers are not running: QX_TEST_DATABASES names no servers.env '
            . '(server/tests/database-servers.sh start writes it)');
    }
    $servers = [];
    foreach ($lines as $line) {
        [$key, $value] = explode('=', $line, 2);
        $servers[$key] = $value;
    }
    return $servers;
}

function server_dsn(string $backend, array $servers, string $database): string
{
    // No charset in the MariaDB DSN: the service must get UTF-8 all the same.
    $port = $servers[$backend === 'pgsql' ? 'QX_TEST_PGSQL_PORT' : 'QX_TEST_MYSQL_PORT'];
    return "$backend:host=127.0.0.1;port=$port;dbname=$database";
}

// The administrator's connection to backend's server, to database (the server's own when null).
function admin_connection(string $backend, array $servers, ?string $database = null): PDO
{
    $database ??= $backend === 'pgsql' ? 'postgres' : 'mysql';
    return new PDO(server_dsn($backend, $servers, $database), 'qx_admin', $servers['QX_TEST_ADMIN_PASSWORD'],
        [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
}

// The host's part: a database and the two accounts' rights on it. Answers its name.
function create_server_database(string $backend, array $servers): string
{
    $name = 'qx_' . bin2hex(random_bytes(6));
    if ($backend === 'pgsql') {
        admin_connection($backend, $servers)->exec("CREATE DATABASE $name OWNER qx_migrate");
        $db = admin_connection($backend, $servers, $name);
        // Tables migrate makes, now and in later versions, are open to the web account.
        $db->exec('ALTER DEFAULT PRIVILEGES FOR ROLE qx_migrate IN SCHEMA public GRANT SELECT, INSERT, UPDATE ON TABLES TO qx_web');
        $db->exec('REVOKE CREATE ON SCHEMA public FROM PUBLIC');
    } else {
        $db = admin_connection($backend, $servers);
        $db->exec("CREATE DATABASE $name");
        $db->exec("GRANT ALL ON $name.* TO 'qx_migrate'@'127.0.0.1'");
        $db->exec("GRANT SELECT, INSERT, UPDATE ON $name.* TO 'qx_web'@'127.0.0.1'");
    }
    return $name;
}

// The service's settings for a fresh database on backend, migrated unless told otherwise;
// the migrate account's settings are under the QX_LEADERBOARD_MIGRATE_ keys.
function fresh_database(string $backend, string $sqliteFolder, bool $migrated = true): array
{
    if (!in_array($backend, BACKENDS, true)) {
        throw new RuntimeException("no back end \"$backend\" (" . implode(', ', BACKENDS) . ')');
    }
    if ($backend === 'sqlite') {
        $settings = ['QX_LEADERBOARD_DATA' => $sqliteFolder];
    } else {
        $servers = database_servers();
        $settings = [
            'QX_LEADERBOARD_DSN' => server_dsn($backend, $servers, create_server_database($backend, $servers)),
            'QX_LEADERBOARD_USER' => 'qx_web',
            'QX_LEADERBOARD_PASSWORD' => $servers['QX_TEST_WEB_PASSWORD'],
            'QX_LEADERBOARD_MIGRATE_USER' => 'qx_migrate',
            'QX_LEADERBOARD_MIGRATE_PASSWORD' => $servers['QX_TEST_MIGRATE_PASSWORD'],
        ];
    }
    if ($migrated) {
        [$status, $output] = run_migrate($settings);
        if ($status !== 0) {
            throw new RuntimeException("migrate failed on $backend: $output");
        }
    }
    return $settings;
}

// Starts server/bin/migrate with settings; answers its process and output pipe.
function start_migrate(array $settings): array
{
    $env = $settings + ['PATH' => (string) getenv('PATH')];
    $process = proc_open([PHP_BINARY, dirname(__DIR__) . '/bin/migrate'], [1 => ['pipe', 'w'], 2 => ['pipe', 'w']],
        $pipes, null, $env);
    return [$process, $pipes];
}

// Waits for a started migrate: its exit status and everything it printed.
function finish_migrate(array $started): array
{
    [$process, $pipes] = $started;
    $output = stream_get_contents($pipes[1]) . stream_get_contents($pipes[2]);
    fclose($pipes[1]);
    fclose($pipes[2]);
    return [proc_close($process), trim($output)];
}

function run_migrate(array $settings): array
{
    return finish_migrate(start_migrate($settings));
}

if (realpath($_SERVER['SCRIPT_FILENAME'] ?? '') === __FILE__) {
    if ($argc < 3) {
        fwrite(STDERR, "usage: php databases.php BACKEND SQLITE_FOLDER [--no-migrate]\n");
        exit(2);
    }
    try {
        foreach (fresh_database($argv[1], $argv[2], !in_array('--no-migrate', $argv, true)) as $key => $value) {
            echo "$key=$value\n";
        }
    } catch (Throwable $e) {
        fwrite(STDERR, 'databases.php: ' . $e->getMessage() . "\n");
        exit(1);
    }
}
