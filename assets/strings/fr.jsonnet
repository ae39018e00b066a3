{ ok: 'OK' }
