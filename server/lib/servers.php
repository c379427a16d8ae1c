<?php
// The list of online races' servers. A server announces itself every 30 seconds (its name,
// port, track, race type, people and the game version it runs); the address is the one it announced
// from, never one it claims. An announcement older than 90 seconds is gone from the list. Each
// address has a few slots: a server takes its own, or a stale one, and once all are live the
// next server from that address is refused.
declare(strict_types=1);

require_once __DIR__ . '/rules.php';
require_once __DIR__ . '/store.php';

const SERVER_LIFETIME_MS = 90000;
const SERVERS_PER_ADDRESS = 4;
const SERVERS_LISTED = 200;

// The announcement's fields, checked; a reason when one is wrong.
function server_problem(array $query): ?string
{
    $port = parameter($query, 'port');
    if ($port === null || preg_match('/\A[1-9][0-9]{0,4}\z/', $port) !== 1 || (int) $port > 65535) {
        return 'the port is not a number from 1 to 65535';
    }
    $name = parameter($query, 'name');
    if (($problem = driver_problem($name)) !== null) {
        return 'the server\'s ' . $problem;
    }
    if (($problem = track_problem(parameter($query, 'track'))) !== null) {
        return 'the ' . $problem;
    }
    foreach (['people' => [0, 12], 'wanted' => [1, 12]] as $field => [$low, $high]) {
        $value = parameter($query, $field);
        if ($value === null || preg_match('/\A[0-9]{1,2}\z/', $value) !== 1 || (int) $value < $low || (int) $value > $high) {
            return "the $field is not a number from $low to $high";
        }
    }
    // Left out by nobody this game's version: a normal race when it is.
    $type = parameter($query, 'type') ?? '1';
    if (preg_match('/\A[134]\z/', $type) !== 1) {
        return 'the race type is not 1 (normal), 3 (eliminator) or 4 (survival)';
    }
    $version = parameter($query, 'version');
    if ($version === null || preg_match('/\A[0-9A-Za-z.+~-]{1,40}\z/', $version) !== 1) {
        return 'the game version is not one';
    }
    return null;
}

// Keeps the announcement from address (its /64 for IPv6: address_key) under the host it came
// from; false when every slot of the address holds another live server.
function announce_server(PDO $db, string $address, string $host, array $query): bool
{
    return in_transaction($db, function (PDO $db) use ($address, $host, $query): bool {
        $now = now_ms();
        $driver = $db->getAttribute(PDO::ATTR_DRIVER_NAME);
        $rows = $db->prepare('SELECT slot, host, port, seen FROM servers WHERE address = ?' . ($driver === 'sqlite' ? '' : ' FOR UPDATE'));
        $rows->execute([$address]);
        $slots = [];
        foreach ($rows->fetchAll(PDO::FETCH_NUM) as [$slot, $rowHost, $port, $seen]) {
            $slots[(int) $slot] = ['own' => $rowHost === $host && (int) $port === (int) $query['port'], 'stale' => (int) $seen < $now - SERVER_LIFETIME_MS];
        }
        $take = null;
        foreach ($slots as $slot => $row) {
            if ($row['own']) {
                $take = $slot;
            }
        }
        for ($slot = 0; $take === null && $slot < SERVERS_PER_ADDRESS; ++$slot) {
            if (!isset($slots[$slot]) || $slots[$slot]['stale']) {
                $take = $slot;
            }
        }
        if ($take === null) {
            return false;
        }
        $values = [$host, (int) $query['port'], normal_form((string) $query['name']), (string) $query['track'],
            (int) $query['people'], (int) $query['wanted'], (string) $query['version'], (int) ($query['type'] ?? 1), $now,
            $address, $take];
        $db->prepare(isset($slots[$take])
            ? 'UPDATE servers SET host = ?, port = ?, name = ?, track = ?, people = ?, wanted = ?, version = ?, race_type = ?, seen = ? WHERE address = ? AND slot = ?'
            : 'INSERT INTO servers (host, port, name, track, people, wanted, version, race_type, seen, address, slot) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)')
            ->execute($values);
        return true;
    });
}

// The live servers, by name: [name, host, port, track, people, wanted, version, race type] each.
function live_servers(PDO $db): array
{
    $rows = $db->prepare('SELECT name, host, port, track, people, wanted, version, race_type FROM servers WHERE seen >= ? '
        . 'ORDER BY name, host, port LIMIT ' . SERVERS_LISTED);
    $rows->execute([now_ms() - SERVER_LIFETIME_MS]);
    return $rows->fetchAll(PDO::FETCH_NUM);
}
