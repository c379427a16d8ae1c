<?php
// Where the times are kept and how much the service takes. SQLite in server/data/ by default;
// a host who outgrows one machine sets QX_LEADERBOARD_DSN (with QX_LEADERBOARD_USER and
// QX_LEADERBOARD_PASSWORD, an account that may only read, insert and update) to a MySQL,
// MariaDB or PostgreSQL server, and gives server/bin/migrate an account that may create
// tables (QX_LEADERBOARD_MIGRATE_USER, QX_LEADERBOARD_MIGRATE_PASSWORD). The same keys may be
// written into server/config.local.php, which returns an array. The scripts stay the same
// either way.
declare(strict_types=1);

// Uploads one address may make in a minute (0: no limit), and the fastest lap any track
// accepts, in milliseconds.
const DEFAULT_UPLOADS_PER_MINUTE = 30;
const DEFAULT_MIN_LAPTIME = 5000;

function leaderboard_config(): array
{
    $config = [
        'dsn' => getenv('QX_LEADERBOARD_DSN') ?: '',
        'user' => getenv('QX_LEADERBOARD_USER') ?: null,
        'password' => getenv('QX_LEADERBOARD_PASSWORD') ?: null,
        'migrate_user' => getenv('QX_LEADERBOARD_MIGRATE_USER') ?: null,
        'migrate_password' => getenv('QX_LEADERBOARD_MIGRATE_PASSWORD') ?: null,
        'data' => getenv('QX_LEADERBOARD_DATA') ?: dirname(__DIR__) . '/data',
        'uploads_per_minute' => whole_number(getenv('QX_LEADERBOARD_UPLOADS_PER_MINUTE'), DEFAULT_UPLOADS_PER_MINUTE),
        'min_laptime' => whole_number(getenv('QX_LEADERBOARD_MIN_LAPTIME'), DEFAULT_MIN_LAPTIME),
        // Connections kept open by each web server worker (PostgreSQL, MySQL): 0 turns it off.
        'persistent' => whole_number(getenv('QX_LEADERBOARD_PERSISTENT'), 1) !== 0,
    ];
    $local = dirname(__DIR__) . '/config.local.php';
    if (is_file($local)) {
        $config = array_merge($config, (array) require $local);
    }
    if ($config['dsn'] === '') {
        $config['dsn'] = 'sqlite:' . rtrim($config['data'], '/') . '/leaderboard.sqlite';
    }
    return $config;
}

// A setting from the environment: a whole number, or the default when unset or unreadable.
function whole_number(string|false $text, int $default): int
{
    return $text !== false && preg_match('/^[0-9]{1,9}$/', $text) === 1 ? (int) $text : $default;
}

// "sqlite", "pgsql" or "mysql", from the DSN's prefix.
function dsn_driver(string $dsn): string
{
    return strtolower(strstr($dsn, ':', true) ?: '');
}
