<?php
// Where the times are kept and how much the service takes. SQLite in server/data/ by default;
// a host who outgrows one machine sets QX_LEADERBOARD_DSN (with QX_LEADERBOARD_USER and
// QX_LEADERBOARD_PASSWORD, an account that may only read, insert and update) to a MySQL,
// MariaDB or PostgreSQL server, and gives server/bin/migrate an account that may create
// tables (QX_LEADERBOARD_MIGRATE_USER, QX_LEADERBOARD_MIGRATE_PASSWORD). The same keys may be
// written into server/config.local.php (or the file QX_LEADERBOARD_CONFIG names), which
// returns an array; only there can the verifiers, the weekly tracks and the track checker be
// named. The
// scripts stay the same either way.
declare(strict_types=1);

// Uploads one address may make in any 60 seconds (0: no limit), and the fastest lap any
// track accepts, in milliseconds.
const DEFAULT_UPLOADS_PER_MINUTE = 30;
const DEFAULT_MIN_LAPTIME = 5000;
// Bytes (replay ghosts) one address may add to the database in a day.
const DEFAULT_STORED_BYTES_PER_DAY = 4 * 1024 * 1024;
// The verifier's limits: CPU seconds, memory, seconds on the clock, and how many run at once.
const DEFAULT_VERIFIER_CPU_SECONDS = 5;
const DEFAULT_VERIFIER_MEMORY_MB = 1024;
const DEFAULT_VERIFIER_WALL_SECONDS = 30;
const DEFAULT_VERIFIERS_AT_ONCE = 2;
// Shared tracks one address may publish in a day.
const DEFAULT_TRACKS_PER_DAY = 10;

// The keys whose values are whole numbers, with their defaults.
function number_settings(): array
{
    return [
        'uploads_per_minute' => DEFAULT_UPLOADS_PER_MINUTE,
        'min_laptime' => DEFAULT_MIN_LAPTIME,
        'stored_bytes_per_day' => DEFAULT_STORED_BYTES_PER_DAY,
        'verifier_cpu_seconds' => DEFAULT_VERIFIER_CPU_SECONDS,
        'verifier_memory_mb' => DEFAULT_VERIFIER_MEMORY_MB,
        'verifier_wall_seconds' => DEFAULT_VERIFIER_WALL_SECONDS,
        'verifiers_at_once' => DEFAULT_VERIFIERS_AT_ONCE,
        'tracks_per_day' => DEFAULT_TRACKS_PER_DAY,
        // Connections kept open by each web server worker (PostgreSQL, MySQL): 0 turns it off.
        'persistent' => 1,
        // Times uploaded without a replay, kept as unverified: only for a host whose players'
        // game cannot send replays yet.
        'unverified_uploads' => 0,
    ];
}

function leaderboard_config(): array
{
    $config = [
        'dsn' => getenv('QX_LEADERBOARD_DSN') ?: '',
        'user' => getenv('QX_LEADERBOARD_USER') ?: null,
        'password' => getenv('QX_LEADERBOARD_PASSWORD') ?: null,
        'migrate_user' => getenv('QX_LEADERBOARD_MIGRATE_USER') ?: null,
        'migrate_password' => getenv('QX_LEADERBOARD_MIGRATE_PASSWORD') ?: null,
        'data' => getenv('QX_LEADERBOARD_DATA') ?: dirname(__DIR__) . '/data',
        // Game version => the program that verifies its replays (a path, or a list of the
        // program and its first arguments).
        'verifiers' => [],
        // The weekly challenge's tracks, one a week in turn.
        'weekly_tracks' => [],
        // The program that checks published tracks (a path, or a list of the program and its
        // first arguments); unset, the verifier listed last.
        'track_checker' => null,
    ];
    foreach (number_settings() as $key => $default) {
        $config[$key] = getenv('QX_LEADERBOARD_' . strtoupper($key));
    }
    $local = getenv('QX_LEADERBOARD_CONFIG') ?: dirname(__DIR__) . '/config.local.php';
    if (is_file($local)) {
        $config = array_merge($config, (array) require $local);
    }
    foreach (number_settings() as $key => $default) {
        $config[$key] = setting_number($key, $config[$key], $default);
    }
    $config['persistent'] = $config['persistent'] !== 0;
    $config['unverified_uploads'] = $config['unverified_uploads'] !== 0;
    if ($config['dsn'] === '') {
        $config['dsn'] = 'sqlite:' . rtrim($config['data'], '/') . '/leaderboard.sqlite';
    }
    return $config;
}

// A whole-number setting as the environment or config.local.php gives it: a number, or its
// digits in a text ('30' as well as 30); unset means the default. Anything else is logged
// once a request and the default used, so a typo never turns every upload into an error.
function setting_number(string $key, mixed $value, int $default): int
{
    if ($value === false || $value === null || $value === '') {
        return $default;
    }
    if (is_bool($value)) {
        return (int) $value;
    }
    if (is_int($value) && $value >= 0) {
        return $value;
    }
    if (is_string($value) && preg_match('/\A\s*[0-9]{1,12}\s*\z/', $value) === 1) {
        return (int) trim($value);
    }
    error_log("leaderboard: the setting $key is not a whole number; using $default");
    return $default;
}

// "sqlite", "pgsql" or "mysql", from the DSN's prefix.
function dsn_driver(string $dsn): string
{
    return strtolower(strstr($dsn, ':', true) ?: '');
}
